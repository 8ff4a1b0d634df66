/*
 * Fades by tweening opacity, with visibility switched on before a fade-in and off after a
 * fade-out. Tweens already running on the panel are stopped first, so two fades do not compete.
 */
#include "app/abt/Panel.h"
#include "ast/Anm.h"
#include "plat/Tween.h"

namespace abt {

Panel::Panel(QGraphicsItem* parent) : Prt(parent) { setVisible(false); }

void Panel::fadeIn()
{
    Tween::stopAllOf(this);
    setOpacity(0);
    setVisible(true);
    Tween::play(Tween::to(this, "opacity", 1.0, Anm::ms(1)), this);
}

void Panel::fadeOut()
{
    Tween::stopAllOf(this);
    setOpacity(1);
    Tween::play(Tween::to(this, "opacity", 0.0, Anm::ms(1)), this, [this] { setVisible(false); });
}

void Panel::hideNow()
{
    Tween::stopAllOf(this);
    setVisible(false);
}

}
