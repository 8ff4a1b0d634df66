#pragma once
#include <QString>

// The package screen's in-app driver over local sound playback: one sound per load, reports
// on "pkg_Player_Event" at once; a load error or the end of the sound ends the playback
// ("aud_destroy"). Not paused for calls. Milliseconds.
class PkgLcl {
public:
    static void load(const QString& file);
    static void play();
    static void pause();
    static void stop();
    static void seek(double ms);
    static void destroy();
    static double duration();
    static double position();
    // Back to the start of a run: no sound held, nothing still to come (tests).
    static void clear();
};
