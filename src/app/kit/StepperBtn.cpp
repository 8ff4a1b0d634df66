/*
 * Turns touches into steps of the owning selector, by one of two routes fixed in the constructor
 * from the owner's mode, so the mode must be set before the buttons are made. A tap steps after
 * the press animation; a hold steps at once and then starts the owner's repeat.
 */
#include "app/kit/StepperBtn.h"
#include "app/kit/ScrollTap.h"
#include "app/kit/Stepper.h"
#include "ast/Col.h"
#include "ast/Fx.h"
#include "plat/Tween.h"

StepperBtn::StepperBtn(Stepper* owner, int direction) : Btn(owner), s(owner), dir(direction)
{
    setArt(direction > 0 ? QStringLiteral("kit_bPls") : QStringLiteral("kit_bMin"));
    if (s->mode() == Stepper::Mode::Tap) {
        tapRule = new ScrollTap(this, [this] { tapped(); });
        return;
    }
    connect(this, &Clip::up, this, [this] {
        if (held)
            release();
    });
    connect(this, &Clip::drag, this, [this](QPointF p) {
        if (held && !sceneBoundingRect().contains(p))
            release();
    });
}

void StepperBtn::touched(QPointF)
{
    if (s->mode() == Stepper::Mode::Tap || held)
        return;
    held = true;
    setTintColor(Col::toColor(Col::GS_Zersh_M));
    Tween::play(Tween::to(this, "tint", 0.7, tintMs), this);
    s->step(dir);
    s->holdStarted(this);
}

void StepperBtn::tapped()
{
    if (!isActive())
        return;
    Fx::press(this, [this] {
        // Asked again because the button may have been switched off while the press played.
        if (isActive())
            s->step(dir);
    });
}

void StepperBtn::release()
{
    held = false;
    Tween::play(Tween::to(this, "tint", 0.0, tintMs), this);
    s->holdEnded();
}

void StepperBtn::deactivate()
{
    Btn::deactivate();
    // A hold has to end here too, or the repeat would go on stepping with the button off.
    if (held)
        release();
}
