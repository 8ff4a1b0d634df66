#include "app/kit/Board.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "plat/Tween.h"

namespace kit {

Board::Board(QGraphicsItem* parent) : Prt(parent)
{
    brdBg = new Clip(this);
    brdBg->setArt(QStringLiteral("numPad_brdWide"));
    // Two rows on the board: the upper one and the lower one.
    lbl = new TextField(this);
    lbl->setSize(265, 62);
    lbl->setWordWrap(false);
    lbl->setPos(-132.5, -64);
    tlfText = new TextField(this);
    tlfText->setSize(265, 62);
    tlfText->setWordWrap(false);
    tlfText->setPos(-132.5, 2);
}

void Board::set(const QString& caption, const QString& value)
{
    cap = caption;
    val = value;
}

void Board::init()
{
    const bool fa = Stn::lng == Lng::FA;
    TextField* c = fa ? lbl : tlfText;
    TextField* v = fa ? tlfText : lbl;
    if (fa) {
        Fnt::setFont(c, Fnt::ZAR, 48, 0, Col::Zard_L, Aln::C);
        Fnt::setFont(v, Fnt::TITR, 44, 8, Col::Siah_H, Aln::C);
    } else {
        Fnt::setFont(c, Fnt::FRANKLIN, 42, -20, Col::Zard_L, Aln::C);
        Fnt::setFont(v, Fnt::FRANKLIN, 42, -20, Col::Siah_H, Aln::C);
    }
    // Outside text, shown as it is.
    c->setText(cap);
    v->setText(val);
    brdBg->setRotation(fa ? 0 : 180);
    for (TextField* t : {lbl, tlfText}) {
        Tween::stopAllOf(t);
        t->setOpacity(0);
        Tween::play(Tween::to(t, "opacity", 1.0, Anm::ms(1)), t);
    }
}

}
