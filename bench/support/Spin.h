#pragma once
#include <functional>

// The event loop run by a benchmark that is not inside exec(): posted events, timers and
// deferred deletes as the running loop would deliver them, never a sleep.
class Spin {
public:
    // Runs the loop until the test holds; false when the time ran out first.
    static bool until(const std::function<bool()>& test, int timeoutMs = 10000);
    // Runs the loop for the time.
    static void settle(int ms);
};
