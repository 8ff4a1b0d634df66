#include "app/wrdLst/bdy/Bdy.h"
#include "app/Mov.h"
#include "app/wrdLst/WrdLst.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Pge.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "ast/Wrd.h"
#include "plat/TextField.h"
#include "plat/Tween.h"

namespace wrdLst {

namespace {
const qreal ROW0 = 158;  // the first row's centre
const qreal ROW_H = 75;  // from row to row
const qreal COL = 195;   // from the middle column to an outer one
}

BWrd::BWrd(int n, QGraphicsItem* parent) : Btn(parent), num(n)
{
    setBox(QRectF(-93, -34, 186, 68));
    setFill(Col::toColor(Col::Zersh_M), 14);
    lbl = new TextField(this);
    lbl->setSize(180, 70);
    lbl->setWordWrap(true);
    lbl->setPos(-90, -35);
}

unsigned BWrd::pos() const { return unsigned(num) + (Sel::wrdPge == 2 ? WrdLst::BTNS_TTL : 0); }

void BWrd::init()
{
    Btn::init();
    const bool fa = Stn::lng == Lng::FA;
    const int i = int(pos()) - 1;
    const bool has = i < Dta::qrnWrd.size();
    setVisible(has);
    if (fa)
        Fnt::setFont(lbl, Fnt::TITR, 44, 8, Col::Zard_L, Aln::C);
    else
        Fnt::setFont(lbl, Fnt::FRANKLIN, 36, 0, Col::Zard_L, Aln::C);
    // The label's line sits in the middle of its height, the same for every word so that the
    // words of a row share their baseline.
    lbl->setInnerMargins(0, fa ? 3 : 12, 0, 0);
    lbl->setText(has ? Wrd::flds(i + 1).value(fa ? 0 : 1) : QString());
    Tween::stopAllOf(lbl);
    lbl->setOpacity(0);
    lbl->setPos(-90, -70);
    Tween::play(Tween::par({Tween::to(lbl, "opacity", 1.0, Anm::ms(1)),
                            Tween::to(lbl, "pos", QPointF(-90, -35), Anm::ms(1), QEasingCurve::OutBack)}),
                lbl);
}

void BWrd::activate()
{
    if (isVisible())
        Btn::activate();
    else
        Btn::deactivate();
}

void BWrd::touched(QPointF scenePos)
{
    Sel::wrdNum = pos();
    Btn::touched(scenePos);
}

void BWrd::act()
{
    // The button whose press ends opens its own word, even if another was touched meanwhile.
    Sel::wrdNum = pos();
    Mov::fwd(Pge::P_WrdShw);
}

Bdy::Bdy(QGraphicsItem* parent) : Prt(parent)
{
    for (int n = 1; n <= WrdLst::BTNS_TTL; ++n)
        btns.append(new BWrd(n, this));
}

void Bdy::init()
{
    const bool fa = Stn::lng == Lng::FA;
    for (int k = 0; k < btns.size(); ++k) {
        const int row = k / 3, col = k % 3;
        // The first of a row at the side lines start from, the third at the other.
        const qreal dx = col == 1 ? 0 : ((col == 0) == fa ? COL : -COL);
        btns[k]->setPos(300 + dx, ROW0 + row * ROW_H);
        btns[k]->init();
    }
}

void Bdy::activate()
{
    for (BWrd* b : std::as_const(btns))
        b->activate();
}

void Bdy::deactivate()
{
    for (BWrd* b : std::as_const(btns))
        b->deactivate();
}

}
