/*
 * Lets the pad rule on a touch before the button reacts: without a pad, or when selectTouched()
 * returns false, the base class never sees the touch. Otherwise act() hands the selection to the
 * pad.
 */
#include "app/kit/pad/BSel.h"
#include "app/kit/Pad.h"
#include "app/kit/Pop.h"
#include "ast/Anm.h"
#include "ast/Col.h"

namespace kit::pad {

BSel::BSel(QGraphicsItem* parent) : Btn(parent)
{
    setArt(QStringLiteral("numPad_bSel"));
    setVisible(false);
    pop = new Pop(this, Anm::ms(0.5), Anm::ms(1), 0, Col::toColor(Col::GS_Zersh_M));
}

void BSel::show() { pop->show(); }
void BSel::hide() { pop->hide(); }

void BSel::touched(QPointF p)
{
    Pad* pad = Pad::of(this);
    if (!pad || !pad->selectTouched())
        return;
    Btn::touched(p);
}

void BSel::act()
{
    if (Pad* pad = Pad::of(this))
        pad->select();
}

}
