#pragma once
#include <QString>

class NativePlayer;

// The package screen's native driver: one player of the native media-player service, always
// at the normal rate, its details on the lock screen and the remote commands. Reports on
// "pkg_Player_Event" 200 ms after a play or pause and 100 ms after a destroy; every end of
// playback (stop, end of file) is a destroy. Milliseconds here; the service works in seconds.
class PkgNtv {
public:
    static void load(const QString& file);
    static void play();
    static void pause();
    static void stop();
    static void seek(double ms);
    static void destroy();
    static double duration();
    static double position();

    static bool initialised();
    static NativePlayer* player();
    // The lock-screen title of a package file: "C:V - " and the open package's kind label.
    static QString title(const QString& file);
    // No player, nothing still to come (tests).
    static void clear();
};
