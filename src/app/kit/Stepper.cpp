/*
 * Moves a whole number by a fixed step within two bounds and reports the changes. A tap, a touch
 * and the repeat timer all go through step(), which asks stepped() for the next value, shows it
 * and calls onStep. For a hold, holdStarted() keeps the button whose direction the repeat uses;
 * holdEnded() forgets it, stops the repeat and calls onRelease.
 */
#include "app/kit/Stepper.h"
#include "app/kit/HoldRepeat.h"
#include "app/kit/StepperBtn.h"
#include "ast/Lng.h"
#include "plat/TextField.h"
#include <algorithm>

namespace {
constexpr int HOLD_WAIT_MS = 500;
constexpr int HOLD_EVERY_MS = 75;
constexpr qreal BUTTON_HALF = 45;
}

Stepper::Stepper(Mode mode, QGraphicsItem* parent)
    : Prt(parent), repeat(new HoldRepeat(HOLD_WAIT_MS, HOLD_EVERY_MS, this)), md(mode)
{
    lbl = new TextField(this);
    lbl->setWordWrap(false);
    lbl->setAutoSize(TextField::AutoSize::Center);
    // The texts take no mouse buttons, so they don't catch touches meant for what lies under them.
    lbl->setAcceptedMouseButtons(Qt::NoButton);
    txt = new TextField(this);
    txt->setWordWrap(false);
    txt->setAutoSize(TextField::AutoSize::Center);
    txt->setAcceptedMouseButtons(Qt::NoButton);
    bMin = new StepperBtn(this, -1);
    bPls = new StepperBtn(this, 1);
    repeat->onStep = [this] {
        if (holding)
            step(holding->direction());
    };
    layout(Lng::EN);
}

void Stepper::setRange(int lowest, int highest, int stepBy, bool wrap)
{
    // Bounds given in the wrong order are swapped, and the step is at least 1. The current value
    // isn't moved into the new range.
    lo = std::min(lowest, highest);
    hi = std::max(lowest, highest);
    by = std::max(1, stepBy);
    wraps = wrap;
}

void Stepper::setRepeat(int waitMs, int everyMs) { repeat->setTimes(waitMs, everyMs); }

int Stepper::stepped(int v, int direction, int lowest, int highest, int stepBy, bool wrap)
{
    // With bounds 1 to 10 and a step of 4, 9 going up would be 13: it becomes 1 with wrap and
    // stays 9 without, never stopping at 10.
    if (direction > 0) {
        const int n = v + stepBy;
        return n > highest ? (wrap ? lowest : v) : n;
    }
    const int n = v - stepBy;
    return n < lowest ? (wrap ? highest : v) : n;
}

void Stepper::setValue(int v)
{
    val = v;
    showValue();
}

bool Stepper::step(int direction)
{
    const int n = stepped(val, direction, lo, hi, by, wraps);
    if (n == val)
        return false;
    val = n;
    showValue();
    if (onStep)
        onStep(val);
    return true;
}

void Stepper::showValue() { txt->setText(text ? text(val) : QString::number(val)); }

void Stepper::layout(const QString& lng)
{
    const qreal ahead = lng == Lng::FA ? -span : span;
    bPls->setPos(ahead, 0);
    bMin->setPos(-ahead, 0);
    // The width left between the buttons' inner edges: with span 200 it is 2 * (200 - 45) = 310.
    const qreal inner = 2 * (span - BUTTON_HALF);
    txt->setWidth(inner);
    txt->setX(-inner / 2);
    lbl->setWidth(2 * (span + BUTTON_HALF));
    lbl->setX(-(span + BUTTON_HALF));
}

void Stepper::init()
{
    bMin->init();
    bPls->init();
    showValue();
}

void Stepper::activate()
{
    bMin->activate();
    bPls->activate();
}

void Stepper::deactivate()
{
    bMin->deactivate();
    bPls->deactivate();
}

void Stepper::holdStarted(StepperBtn* b)
{
    holding = b;
    repeat->start();
}

void Stepper::holdEnded()
{
    holding = nullptr;
    repeat->stop();
    if (onRelease)
        onRelease(val);
}
