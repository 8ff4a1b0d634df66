/*
 * Empties the pad's entry after the key's press has played. The whole body is switched off at the
 * touch, this key included, and on again just before the clearing, so no other key of the body can
 * change the entry in between.
 */
#include "app/kit/pad/BClr.h"
#include "app/App.h"
#include "app/Scr.h"
#include "app/kit/Pad.h"
#include "app/kit/Label.h"
#include "app/kit/pad/Look.h"
#include "app/kit/Pop.h"
#include "app/kit/pad/Bdy.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Fx.h"
#include "plat/TextField.h"

namespace kit::pad {

BClr::BClr(QGraphicsItem* parent) : Btn(parent)
{
    setArt(QStringLiteral("numPad_bClr"));
    lbl = kit::Label::make(this, 180, LABEL_H);
    lbl->setX(-90);
    setVisible(false);
    pop = new Pop(this, Anm::ms(0.5), Anm::ms(0.5));
}

void BClr::init()
{
    Btn::init();
    // Three rows of 124 below the first at 350, so y is 722; the side changes with the language.
    setPos(fa() ? 105 : 495, 350 + 3 * 124);
    Fnt::setFont(lbl, fa() ? Fnt::TITR : Fnt::FRANKLIN, 55, fa() ? 8 : 0, Col::Zard_L, Aln::C);
    lbl->setText(Dta::get(App::thsPge() ? App::thsPge()->name : QString(), {QStringLiteral("bClr")}));
    dropIn(lbl, fa() ? -50 : -44, Anm::ms(0.5));
}

void BClr::show() { pop->show(); }
void BClr::hide() { pop->hide(); }

void BClr::touched(QPointF)
{
    Pad* p = Pad::of(this);
    if (!p)
        return;
    p->bdy->deactivate();
    Fx::press(this, [this] {
        // The pad is looked up afresh, as the key may no longer have one when the press ends.
        if (Pad* q = Pad::of(this)) {
            q->bdy->activate();
            q->clear();
        }
    });
}

}
