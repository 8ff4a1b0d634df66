#pragma once

// The device's idle mode: let the screen sleep as usual, or keep it awake. On a desktop the
// screen saver is held off through the session bus; without one nothing happens.
class Slp {
public:
    static void sleep(bool allow);
    static bool awake() { return held; }

private:
    static inline bool held = false;
    static inline unsigned cookie = 0;
};
