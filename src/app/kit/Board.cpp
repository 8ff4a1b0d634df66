#include "app/kit/Board.h"
#include "app/kit/FitText.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "plat/Tween.h"

namespace kit {

namespace {
// The board is 275 by 140, the plate 263 by 64 along one long edge: the room of each text
// (the caption 20 clear of the board's sides, the value 10 clear of the plate's edges) and the
// middle of each half.
constexpr qreal CAP_W = 235, CAP_H = 50, CAP_MID = 35, VAL_W = 243, VAL_H = 44, VAL_MID = 32;
}

Board::Board(QGraphicsItem* parent) : Prt(parent)
{
    // A dark board with a light plate for the value: the caption's half is the upper one in
    // Persian; turned over in English, the plate lies under the upper field, which then holds
    // the value.
    brdBg = new Clip(this);
    brdBg->setBox(QRectF(-137.5, -70, 275, 140));
    brdBg->setFill(Col::toColor(Col::Zersh_M), 16);
    auto* plate = new Clip(brdBg);
    plate->setBox(QRectF(-131.5, 0, 263, 64));
    plate->setFill(Col::toColor(Col::Zard_L), 12);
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

void Board::fitTogether(const QList<Board*>& boards)
{
    const bool fa = Stn::lng == Lng::FA;
    QList<TextField*> caps, vals;
    for (Board* b : boards) {
        caps << (fa ? b->lbl : b->tlfText);
        vals << (fa ? b->tlfText : b->lbl);
    }
    kit::FitText::fitAll(caps, fa ? -64 : -26, fa ? -CAP_MID : CAP_MID, CAP_W, CAP_H);
    kit::FitText::fitAll(vals, fa ? 2 : -92, fa ? VAL_MID : -VAL_MID, VAL_W, VAL_H);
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
    // The English font sits lower: its fields are taller and start higher.
    lbl->setSize(265, fa ? 62 : 81.45);
    tlfText->setSize(265, fa ? 62 : 81.45);
    lbl->setPos(-132.5, fa ? -64 : -92);
    tlfText->setPos(-132.5, fa ? 2 : -26);
    c->setText(cap);
    v->setText(val);
    // Each text as large as it fits its half, clear of the half's edges, in the middle of it:
    // the caption on the dark half, the value on the plate.
    const qreal capMid = fa ? -CAP_MID : CAP_MID, valMid = fa ? VAL_MID : -VAL_MID;
    kit::FitText::fit(c, c->y(), CAP_W, CAP_H);
    kit::FitText::centre(c, capMid);
    kit::FitText::fit(v, v->y(), VAL_W, VAL_H);
    kit::FitText::centre(v, valMid);
    brdBg->setRotation(fa ? 0 : 180);
    for (TextField* t : {lbl, tlfText}) {
        Tween::stopAllOf(t);
        t->setOpacity(0);
        Tween::play(Tween::to(t, "opacity", 1.0, Anm::ms(1)), t);
    }
}

}
