#pragma once

// The sleep timer: under continuous play it ends the session after the chosen minutes and
// sounds the alarm. One countdown at a time; the verses after the first do not restart it.
class Tmr {
public:
    // Starts the countdown of Stn::timMin minutes when continuous play is on, none runs and
    // minutes are chosen. Run each time the player is handed a file.
    static void check();
    // Ends the countdown still running; it will not fire.
    static void stop();
    static bool running();
    // The alarm sound, once.
    static void playAlarm();
    // No countdown (tests).
    static void reset() { stop(); }
};
