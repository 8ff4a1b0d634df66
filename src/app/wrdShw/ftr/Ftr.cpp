/*
 * Builds the footer of the key-word screen, with a share button that hands over to the current
 * screen and a verse button that leads to the reader. The verse button works in two steps: the
 * touch-down stores the target in `Stn` and `Sel`, and the press then only moves forward. The
 * press carries no target itself, so the touch has to come first.
 */
#include "app/wrdShw/ftr/Ftr.h"
#include "app/kit/FitText.h"
#include "app/Mov.h"
#include "app/wrdShw/WrdShw.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Pge.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "plat/Stage.h"
#include "plat/TextField.h"

namespace wrdShw {

BVer::BVer(QGraphicsItem* parent) : Btn(parent)
{
    setBox(QRectF(-85, -40, 170, 80));
    setFill(Col::toColor(Col::Zersh_M), 16);
    lbl = new TextField(this);
    lbl->setSize(157, 77.25);
    lbl->setWordWrap(false);
}

void BVer::init()
{
    Btn::init();
    const bool fa = Stn::lng == Lng::FA;
    Fnt::setFont(lbl, fa ? Fnt::TITR : Fnt::FRANKLIN, fa ? 33 : 34, fa ? 0 : -8, Col::Zersh_M, Aln::C, 33);
    lbl->setColour(Col::toColor(Col::Zard_L));
    lbl->setText(Dta::get(Pge::P_WrdShw, {QStringLiteral("lbl"), QStringLiteral("btn"), QStringLiteral("bVer")}));
    // On one line, as large as it fits inside the button, in the middle of it.
    lbl->setPos(-78.5, fa ? -24 : -46);
    // The box is 170 by 80; with 12 kept free at each side and 11 above and below, the text gets
    // 146 by 58.
    kit::FitText::fit(lbl, lbl->y(), 170 - 2 * 12, 80 - 2 * 11);
    kit::FitText::centre(lbl, 0);
}

void BVer::touched(QPointF scenePos)
{
    Stn::shwTyp = Snd::TYPE_TAF;
    // Chapter and verse are the parts around the colon: "2:255" hands "2" and then "255" to the
    // conversion.
    Sel::chpNum = Sel::num(Sel::wrdVer.section(QLatin1Char(':'), 0, 0));
    Sel::verNum = Sel::num(Sel::wrdVer.section(QLatin1Char(':'), 1, 1));
    Btn::touched(scenePos);
}

void BVer::act() { Mov::fwd(Pge::P_Shw); }

Ftr::Ftr(QGraphicsItem* parent) : kit::Ftr(parent)
{
    bBck = back(this);
    bHme = home(this);
    bShr = new Btn(this);
    bShr->setBox(QRectF(-40, -40, 80, 80));
    bShr->setFill(Col::toColor(Col::Zersh_M), 40);
    auto* icn = new Clip(bShr);
    icn->setArt(QStringLiteral("shw_pgeMnuIcn_bCpy"));
    icn->setPos(-30, 0);
    bShr->onAct = [] {
        if (WrdShw* s = WrdShw::current())
            s->share();
    };
    bVer = new BVer(this);
    row({{bBck, 62}, {bHme, 170}, {bShr, 290}, {bVer, 480}});
}

}
