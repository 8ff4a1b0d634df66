/*
 * Enters a digit in two stages: the pad gets it at the touch, and keyDone() follows when the press
 * animation has ended. Between the two the pad's body is off, so digits come one at a time.
 */
#include "app/kit/pad/BKey.h"
#include "app/kit/Pad.h"
#include "app/kit/Label.h"
#include "app/kit/pad/Look.h"
#include "app/kit/pad/Bdy.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "ast/Fx.h"
#include "plat/TextField.h"

namespace kit::pad {

BKey::BKey(unsigned d, qreal labelWidth, QGraphicsItem* parent) : Btn(parent), digit(d)
{
    // The label's width also picks the art: 180 gives the small key, 379 the big one.
    setArt(labelWidth > 200 ? QStringLiteral("numPad_bBig") : QStringLiteral("numPad_bSml"));
    lbl = kit::Label::make(this, labelWidth, LABEL_H);
    lbl->setX(-labelWidth / 2);
}

void BKey::init()
{
    Btn::init();
    Fnt::setFont(lbl, fa() ? Fnt::TITR : Fnt::FRANKLIN, 80, fa() ? 4 : -8, Col::Zard_L, Aln::C);
    lbl->setText(QString::number(digit));
    dropIn(lbl, fa() ? -66 : -67, Anm::ms(1));
}

void BKey::touched(QPointF)
{
    Pad* p = Pad::of(this);
    if (!p)
        return;
    p->bdy->deactivate();
    p->digit(digit);
    Fx::press(this, [this] {
        if (Pad* q = Pad::of(this)) {
            // The keys are switched back on before keyDone(), so whatever the pad does there comes
            // after and isn't undone.
            q->bdy->activate();
            q->keyDone();
        }
    });
}

}
