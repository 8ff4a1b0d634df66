#include "app/chpInt/ftr/Ftr.h"
#include "app/Mov.h"
#include "app/chpInt/ChpInt.h"
#include "app/chpInt/bdy/Bdy.h"
#include "app/chpInt/bdy/Wait.h"

namespace chpInt {

BBck::BBck(QGraphicsItem* parent) : Btn(parent)
{
    setArt(QStringLiteral("sel1_bBck"));
    onAct = [] { Mov::bck(); };
}

void BBck::doBtn()
{
    if (ChpInt* s = ChpInt::current())
        s->bdy->wait->show();
    Btn::doBtn();
}

Ftr::Ftr(QGraphicsItem* parent) : kit::Ftr(parent)
{
    bBck = new BBck(this);
    bShr = new Btn(this);
    bShr->setArt(QStringLiteral("pkgShw_bShr"));
    bShr->onAct = [] {
        if (ChpInt* s = ChpInt::current())
            s->share();
    };
    row({{bBck, 62}, {bShr, 538}});
}

}
