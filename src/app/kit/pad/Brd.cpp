#include "app/kit/pad/Brd.h"
#include "app/App.h"
#include "app/Scr.h"
#include "app/kit/FitText.h"
#include "app/kit/Label.h"
#include "app/kit/pad/Look.h"
#include "app/kit/Pop.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "plat/TextField.h"

namespace kit::pad {

Brd::Brd(const QString& n, bool bigValue, qreal width, QGraphicsItem* parent) : Prt(parent), name(n), big(bigValue)
{
    setArt(width > 240 ? QStringLiteral("numPad_brdWide") : width > 170 ? QStringLiteral("numPad_brdVer") : QStringLiteral("numPad_brdNum"));
    lbl = kit::Label::make(this, width, 80);
    lbl->setPos(-width / 2, -68);
    val = kit::Label::make(this, width, 140);
    val->setPos(-width / 2, -22);
    pop = new Pop(this, Anm::ms(0.5), Anm::ms(0.5));
}

// The board's two rooms, above and below its line: the middle of each and the height its
// glyphs may take, clear of the border and the line.
namespace {
constexpr qreal LBL_MID = -39.5, LBL_H = 35, VAL_MID = 27.5, VAL_H = 57, SIDE = 12;
}

void Brd::init()
{
    Fnt::setFont(lbl, fa() ? Fnt::TITR : Fnt::FRANKLIN, 36, fa() ? 4 : -15, Col::Zersh_M, Aln::C);
    lbl->setText(Dta::get(App::thsPge() ? App::thsPge()->name : QString(), {QStringLiteral("info"), name}));
    kit::FitText::fit(lbl, -68, box().width() - 2 * SIDE, LBL_H);
    kit::FitText::centre(lbl, LBL_MID);
    styleValue();
}

void Brd::styleValue()
{
    if (big) {
        Fnt::setFont(val, fa() ? Fnt::TITR : Fnt::FRANKLIN, 80, fa() ? 37 : 0, Col::Siah_H, Aln::C);
        // Room in the box for the glyphs the shift raises; the number, as large as it fits
        // below the line.
        val->setInnerMargins(0, fa() ? 40 : 0, 0, 0);
        kit::FitText::fit(val, fa() ? -8 : -22, box().width() - 2 * SIDE, VAL_H);
        kit::FitText::centre(val, VAL_MID);
    } else {
        Fnt::setFont(val, fa() ? Fnt::TITR : Fnt::FRANKLIN, fa() ? 48 : 40, fa() ? 20 : 0, Col::Siah_H, Aln::C, 33);
        val->setY(fa() ? 2 : 4);
    }
}

void Brd::setValue(const QString& v)
{
    val->setText(v);
    styleValue();
}
void Brd::show() { pop->show(); }
void Brd::hide() { pop->hide(); }

}
