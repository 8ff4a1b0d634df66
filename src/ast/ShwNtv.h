#pragma once
#include <QString>

class NativePlayer;

// The reader's native driver: one player of the native media-player service at a time, with
// background audio and a playback rate, its details on the lock screen and the remote
// commands. It reports on "snd_Event" after short delays (100 or 200 ms); a report still to
// come when the driver is destroyed is dropped, except that destroy's own "snd_Destroy",
// and a play or pause report is dropped when a later play or pause has come. Positions in
// milliseconds here; the service works in seconds.
class ShwNtv {
public:
    static void load(const QString& file);
    static void play();
    static void pause();
    static void stop();
    static void seek(double ms);
    static void setSpeed(double rate);
    static void destroy();
    // The next load makes a new player; the one held is left as it is until then.
    static void reset();
    static double duration();
    static double position();

    static bool initialised();
    static NativePlayer* player();
    // The lock-screen title of a verse file: "C:V - label".
    static QString title(const QString& file);
    // No player, nothing still to come (tests).
    static void clear();
};
