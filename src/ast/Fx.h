#pragma once
#include <QColor>
#include <functional>

class Clip;

// The standard control animations, with the same numbers for every control. Shows do nothing
// on a visible control and hides nothing on an invisible one; a show makes the control
// visible at once from its start values, a hide makes it invisible when its tween ends.
class Fx {
public:
    using Done = std::function<void()>;
    // Presses: the action runs when the press ends.
    static void press(Clip* c, Done end = {});      // scale 0.8 over TIME/4, back to 1 over TIME/4
    static void pressHome(Clip* c, Done end = {});  // 0.7, then 0.8
    static void tintQuick(Clip* c);                 // dark red 0.8 over TIME/4, back over TIME/2
    static void tintSlow(Clip* c, const QColor& colour, Done end = {}); // 0.66 over TIME/2, back over TIME
    static void tintFlash(Clip* c, const QColor& colour, qreal amount, Done end = {}); // over TIME/2, back over TIME

    // Shows.
    static void popInFlash(Clip* c);        // after TIME, pop over TIME, then the flash
    static void popInFlashShort(Clip* c);   // after TIME, pop over TIME/2, then the flash
    static void popInFlashNoDelay(Clip* c); // pop over TIME/2, then the flash
    static void popInFlashFull(Clip* c);    // pop over TIME, then the flash
    static void popInYellow(Clip* c, double delayTimes = 2, Done end = {}); // after delay, TIME/2, yellow 0.4
    static void popIn(Clip* c, double overTimes = 1, double delayTimes = 0, Done end = {});
    static void fadeIn(Clip* c, double overTimes = 1);
    static void slideIn(Clip* c);           // y 1000 to 600 over TIME

    // Hides.
    static void popOut(Clip* c, double overTimes = 1, Done end = {});
    static void fadeOut(Clip* c, double overTimes = 1, Done end = {});
    static void slideOut(Clip* c);          // y 600 to 1000 over 1.5 TIME, then transparent

    static QColor darkRed();
    static QColor yellow();

private:
    static void pop(Clip* c, int delayMs, int popMs, bool flash, const QColor& flashColour, qreal flashAmount, Done end);
};
