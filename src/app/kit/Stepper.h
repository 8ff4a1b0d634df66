#pragma once
#include "app/Prt.h"
#include <functional>

class HoldRepeat;
class StepperBtn;
class TextField;

// A stepping selector: a whole number stepped down and up by two buttons within bounds,
// shown in a value text under an optional caption. Past a bound the value wraps to the other
// one, or, without wrap, stays. Two ways to take the buttons (see StepperBtn): Tap, for
// controls in a scrolling list, and Hold, which steps at the touch and repeats while held
// (after the repeat's wait, then at its interval).
class Stepper : public Prt {
    Q_OBJECT
public:
    enum class Mode { Tap, Hold };
    explicit Stepper(Mode mode, QGraphicsItem* parent = nullptr);

    Mode mode() const { return md; }
    void setRange(int lowest, int highest, int by = 1, bool wrap = false);
    void setRepeat(int waitMs, int everyMs);
    // Sets and shows the value; reports nothing.
    void setValue(int v);
    int value() const { return val; }
    // One step down (-1) or up (+1), shown and reported; false when a bound kept the value.
    bool step(int direction);
    // The value after one step from v.
    static int stepped(int v, int direction, int lowest, int highest, int by, bool wrap);
    // Rewrites the value text.
    void showValue();

    // Places the buttons span units either side of the middle: plus on the side lines run to
    // (left in Persian, right in English), minus on the other; the texts between them.
    void layout(const QString& lng);
    qreal span = 200;

    void init() override;
    void activate() override;
    void deactivate() override;

    TextField* lbl = nullptr;
    TextField* txt = nullptr;
    StepperBtn* bMin = nullptr;
    StepperBtn* bPls = nullptr;
    HoldRepeat* repeat = nullptr;

    // The value's text; its decimal digits when not set.
    std::function<QString(int)> text;
    // After every step that changed the value, with the value shown.
    std::function<void(int)> onStep;
    // A hold selector: when the hold ends, with the value it left.
    std::function<void(int)> onRelease;

private:
    friend class StepperBtn;
    void holdStarted(StepperBtn* b);
    void holdEnded();
    Mode md;
    int val = 0;
    int lo = 0, hi = 0, by = 1;
    bool wraps = false;
    StepperBtn* holding = nullptr;
};
