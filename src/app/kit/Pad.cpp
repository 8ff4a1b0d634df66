#include "app/kit/Pad.h"
#include "app/App.h"
#include "app/kit/Cur.h"
#include "app/kit/Hdr.h"
#include "app/kit/pad/BSel.h"
#include "app/kit/pad/Bdy.h"
#include "app/kit/pad/Brd.h"
#include "app/kit/pad/Ftr.h"
#include "app/kit/pad/Info.h"
#include "app/kit/pad/Look.h"
#include "plat/Stage.h"

namespace kit {

Pad::Pad()
{
    hdr = new Hdr(this);
    bdy = new pad::Bdy(this);
    ftr = new pad::Ftr(this);
    ftr->setPos(0, 880);
}

Pad* Pad::current() { return dynamic_cast<Pad*>(App::thsPge()); }

Pad* Pad::of(const QGraphicsItem* part) { return onCurrentScreen(part) ? current() : nullptr; }

QList<Prt*> Pad::parts() { return {hdr, bdy, ftr}; }

bool Pad::selectTouched()
{
    // A cleared entry opens nothing, also while Select is still shrinking.
    if (entry() == 0) {
        ftr->bSel->hide();
        return false;
    }
    return true;
}

void Pad::placeBoards()
{
    // In the order of reading: from the left in English, from the right in Persian.
    qreal at = 15;
    for (pad::Brd* b : bdy->info->brds) {
        const qreal w = b->box().width();
        const qreal x = at + w / 2;
        b->setPos(Stage::mirrorX(x, pad::fa()), 190);
        at += w + 15;
    }
}

void Pad::setTexts(const QString& title, unsigned enTitleSize, int enTitleShift)
{
    hdr->setTitle(title, enTitleSize, enTitleShift);
    placeBoards();
}

void Pad::hardBck() { ftr->bBck->doBtn(); }

}
