#pragma once
#include "PaintWait.h"
#include <functional>

class Main;

// Times what a user waits for on a screen: from the app's action on the input to the first
// paint of the window after the screen the action leads to stands shown (the current screen
// once the action has run; when it is shown already, the next paint).
class ScreenDrawn {
public:
    explicit ScreenDrawn(Main* window);
    // The milliseconds from the action's start to that paint, processed; -1 when the screen
    // did not show or no paint came within the time.
    double time(const std::function<void()>& action, int timeoutMs = 10000);
    PaintWait paint;
};
