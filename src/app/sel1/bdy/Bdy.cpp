#include "app/sel1/bdy/Bdy.h"
#include "app/sel1/bdy/BSrt.h"
#include "app/sel1/bdy/ChpLst.h"
#include "plat/IOSScrollArea.h"

namespace sel1 {

namespace {
const QRectF WINDOW(20, 200, 560, 665); // the list's window, in the screen's units
}

ChpBrd::ChpBrd(QGraphicsItem* parent) : Prt(parent)
{
    setArt(QStringLiteral("sel1_brd"));
    chpLst = new ChpLst(this);
    chpLst->setPos(WINDOW.topLeft());
    scroller = new IOSScrollArea(this);
    scroller->setPos(WINDOW.topLeft());
    scroller->setSize(WINDOW.width(), WINDOW.height());
    scroller->setType(IOSScrollArea::VERTICAL);
    scroller->setItem(chpLst);
    chpLst->setVisibleArea(scroller);
}

void ChpBrd::init() { chpLst->init(); }

void ChpBrd::activate()
{
    scroller->scrollOn();
    chpLst->activate();
}

void ChpBrd::deactivate()
{
    scroller->scrollOff();
    chpLst->deactivate();
}

Bdy::Bdy(QGraphicsItem* parent) : Prt(parent)
{
    chpBrd = new ChpBrd(this);
    bSrtL = new BSrtL(this);
    bSrtR = new BSrtR(this);
    bSrtL->other = bSrtR;
    bSrtR->other = bSrtL;
}

void Bdy::init()
{
    chpBrd->init();
    bSrtR->init();
    bSrtL->init();
}

void Bdy::activate()
{
    chpBrd->activate();
    bSrtR->activate();
    bSrtL->activate();
}

void Bdy::deactivate()
{
    chpBrd->deactivate();
    bSrtR->deactivate();
    bSrtL->deactivate();
}

}
