/*
 * Ties Back and Share to the chapter introduction that is current when the button is used; it is
 * looked up at each use, so no pointer to the screen is kept.
 */
#include "app/chpInt/ftr/Ftr.h"
#include "app/chpInt/ChpInt.h"
#include "app/chpInt/bdy/Bdy.h"
#include "app/chpInt/bdy/Wait.h"

namespace chpInt {

Ftr::Ftr(QGraphicsItem* parent) : kit::Ftr(parent)
{
    bBck = back(this);
    bBck->first = [] {
        if (ChpInt* s = ChpInt::current())
            s->bdy->wait->show();
        return true;
    };
    bShr = new Btn(this);
    bShr->setArt(QStringLiteral("pkgShw_bShr"));
    bShr->onAct = [] {
        if (ChpInt* s = ChpInt::current())
            s->share();
    };
    row({{bBck, 62}, {bShr, 538}});
}

}
