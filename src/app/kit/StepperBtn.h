#pragma once
#include "app/Btn.h"

class ScrollTap;
class Stepper;

// The minus or plus of a stepping selector. In a tap selector a tap (the scrolling list's
// rule) plays the standard press and the value steps when it ends; each tap steps once, also
// one that lands during the press of the one before. In a hold selector the value steps at the
// touch-down, under a tint, and repeats while the finger stays on the button; the release, or
// the finger leaving the button, ends the hold.
class StepperBtn : public Btn {
    Q_OBJECT
public:
    StepperBtn(Stepper* owner, int direction);
    int direction() const { return dir; }
    bool isHeld() const { return held; }
    void deactivate() override;
    // A hold selector's tint: its rise at the touch and its fall at the release.
    int tintMs = 125;

protected:
    void touched(QPointF scenePos) override;

private:
    void tapped();
    void release();
    Stepper* s;
    int dir;
    bool held = false;
    ScrollTap* tapRule = nullptr;
};
