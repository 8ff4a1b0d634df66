/*
 * Tells whether the interface is Persian and plays a label's entrance.
 */
#include "app/kit/pad/Look.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "plat/Tween.h"

namespace kit::pad {

bool fa() { return Stn::lng == Lng::FA; }

void dropIn(TextField* t, qreal y, int ms)
{
    // With y at 100 the label starts transparent at 52.
    t->setOpacity(0);
    t->setY(y - 48);
    Tween::play(Tween::par({Tween::to(t, "opacity", 1.0, ms, QEasingCurve::OutBack), Tween::to(t, "y", y, ms, QEasingCurve::OutBack)}), t);
}

}
