#pragma once
#include <QString>

// The package screen's player: one saved verse file at a time, passed on to the native driver
// (PkgNtv) or the in-app one (PkgLcl), chosen at each call by Snd::ntvPly. It reports on
// "pkg_Player_Event". No continuous play, no repeat, no sleep timer, no rate. Milliseconds.
class PkgPlayer {
public:
    static inline const QString AUD_PLAY = QStringLiteral("aud_play");
    static inline const QString AUD_PAUSE = QStringLiteral("aud_pause");
    static inline const QString AUD_DESTROY = QStringLiteral("aud_destroy");
    static inline const QString AUD_ERROR = QStringLiteral("aud_error");

    static inline QString OflFil; // the file to play; set by the package screen before load

    static void load();
    static void play();
    static void pause();
    static void seek(double ms);
    // ">" 15 s on from the position, anything else 15 s back.
    static void move(const QString& sign);
    // Under either driver the playback ends ("aud_destroy").
    static void stop();
    static void destroy();
    static double duration();
    static double position();

    // The end of a file: the package screen's selection goes, and its footer is refreshed
    // when it is the screen on show.
    static void ended();
    // No file, both drivers back at their start, nothing of theirs still to come (tests).
    static void reset();
};
