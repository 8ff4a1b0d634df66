#include "app/kit/pad/Brd.h"
#include "app/App.h"
#include "app/Scr.h"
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
    lbl = label(this, width, 60);
    lbl->setPos(-width / 2, -68);
    val = label(this, width, 100);
    val->setPos(-width / 2, -22);
    pop = new Pop(this, Anm::ms(0.5), Anm::ms(0.5));
}

void Brd::init()
{
    Fnt::setFont(lbl, fa() ? Fnt::TITR : Fnt::FRANKLIN, 36, fa() ? 4 : -15, Col::Zersh_M, Aln::C);
    lbl->setText(Dta::get(App::thsPge() ? App::thsPge()->name : QString(), {QStringLiteral("info"), name}));
    if (big) {
        Fnt::setFont(val, fa() ? Fnt::TITR : Fnt::FRANKLIN, 80, fa() ? 37 : 0, Col::Siah_H, Aln::C);
        val->setY(fa() ? -8 : -22);
    } else {
        Fnt::setFont(val, fa() ? Fnt::TITR : Fnt::FRANKLIN, fa() ? 48 : 40, fa() ? 20 : 0, Col::Siah_H, Aln::C, 33);
        val->setY(fa() ? 2 : 4);
    }
}

void Brd::setValue(const QString& v) { val->setText(v); }
void Brd::show() { pop->show(); }
void Brd::hide() { pop->hide(); }

}
