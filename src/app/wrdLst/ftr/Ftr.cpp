/*
 * Switches the list between its two pages with two buttons that share one spot. A press sets
 * Sel::wrdPge and calls the list's update, which refills the body and comes back to Ftr::update,
 * where both buttons follow the new page.
 */
#include "app/wrdLst/ftr/Ftr.h"
#include "app/Mov.h"
#include "app/kit/Pop.h"
#include "app/wrdLst/WrdLst.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Lng.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "plat/Stage.h"

namespace wrdLst {

BPage::BPage(unsigned t, QGraphicsItem* parent) : Btn(parent), to(t)
{
    const QString base = t == 2 ? QStringLiteral("shw_bNxt_") : QStringLiteral("shw_bPrv_");
    addFrame(Lng::FA, base + Lng::FA);
    addFrame(Lng::EN, base + Lng::EN);
    setVisible(false);
    pop = new Pop(this, Anm::ms(1), Anm::ms(1), Anm::ms(1), Col::toColor(Col::GS_Zersh_M));
}

// On page 1 the button with to = 2 shows and the one with to = 1 hides; on page 2 it is the
// reverse.
bool BPage::shownFor() const { return Sel::wrdPge != to; }

void BPage::init()
{
    Btn::init();
    gotoAndStop(Stn::lng);
    follow();
}

void BPage::follow()
{
    if (shownFor())
        pop->show();
    else
        pop->hide();
}

// A press that ends after the page changed (a second touch during the first press) leads
// nowhere: the page stays 1 or 2.
bool BPage::mayAct() const { return Btn::mayAct() && shownFor(); }

void BPage::act()
{
    // The page is set before update, because the body and both buttons read it there.
    Sel::wrdPge = to;
    if (WrdLst* l = WrdLst::current())
        l->update();
}

Ftr::Ftr(QGraphicsItem* parent) : kit::Ftr(parent)
{
    // Back always leads home.
    bBck = back(this);
    bNxt = new BPage(2, this);
    bPrv = new BPage(1, this);
    row({{bBck, 62}, {bNxt, 538}, {bPrv, 538}});
}

void Ftr::update(bool)
{
    bNxt->follow();
    bPrv->follow();
}

}
