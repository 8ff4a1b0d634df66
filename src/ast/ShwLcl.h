#pragma once
#include <QString>

// The reader's in-app driver over local sound playback: one sound per load, a channel per
// start, reports on "snd_Event" at once. No rate and nothing on the lock screen. Milliseconds.
class ShwLcl {
public:
    static void load(const QString& file);
    static void play();
    static void pause();
    static void stop();
    static void seek(double ms);
    static void setSpeed(double) {}
    static void destroy();
    static double duration();
    static double position();
    // Back to the start of a run, the empty sound held, nothing still to come (tests).
    static void clear();
};
