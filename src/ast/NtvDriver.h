#pragma once
#include "plat/Mpris.h"
#include "plat/NativePlayer.h"
#include <QPointer>
#include <QString>
#include <functional>

class QObject;

// What the reader's and the package screen's native drivers share: one player of the native
// media-player service at a time, made with background audio and a playback rate, heard for
// its errors, its end and call interruptions, the remote commands subscribed 500 ms after the
// making, the lock-screen details, and reports on the bus after a delay. A report of an
// earlier life (before a destroy) is not sent, nor a play or pause report overtaken by a
// later play or pause.
class NtvDriver {
public:
    struct Hooks {
        std::function<void(const QString& message)> error;
        std::function<void()> endOfFile;
        std::function<void()> play, pause; // also the interruption's end and start
        std::function<void(double ms)> seek;
        std::function<void(const QString& sign)> move; // ">" forward, anything else back
        std::function<void()> replaced; // an old player went when a new one was made
        std::function<Mpris::NowPlaying()> details; // title, artist and picture
        std::function<double()> rateAfterDetails;   // empty: the rate is not set again after them
        bool trace = true; // a failure of the details or of the subscription is traced
    };

    NtvDriver(QString event, Hooks hooks);

    NativePlayer* player() const { return ply; }
    bool initialised() const { return ready; }
    void setInitialised(bool on) { ready = on; }

    // Makes a player unless one is initialised; an old, finished player goes first. The
    // driver that made or reused its player last is the one the remote commands reach.
    void make();
    // The steps both drivers take alike. An immediate failure of the player runs the error hook
    // alone. load: a new file, started at the rate (or, held, left paused at its start); the
    // payload 200 ms later unless a play or pause came in between, due first when it falls
    // due, the details 550 ms later. play: from Snd::plyPos while paused; the payload 200 ms
    // later, the details 250 ms later. pause: the payload ms later. seek: paused at the
    // target, then play.
    void load(const QString& file, double rate, const QString& payload, bool held = false,
              std::function<void()> due = {});
    void play(double rate, const QString& payload);
    void pause(int ms, const QString& payload);
    void seek(double ms, double rate, const QString& payload);
    double durationMs() const;
    double positionMs() const;
    // Stops hearing the player and lets it go.
    void release();
    // No longer hears the player's end of file or interruptions (it stays loaded).
    void stopHearing();
    // A report on the bus ms later; a turn report is one of play or pause, dropped when a later
    // one has come. due runs when the report falls due, also when it is dropped as overtaken.
    void later(int ms, const QString& payload, bool isTurn = false, std::function<void()> due = {});
    // A report that comes whatever happens in between.
    void always(int ms, const QString& payload);
    void nextTurn() { ++turn; }
    void nextLife() { ++life; }
    void clearCallPause() { callPaused = false; }
    // The lock-screen details now, or ms later.
    void refresh();
    void refreshLater(int ms);
    // "C:V" from a verse file's name: the first three digits, then the three after the first
    // "_" (or straight after the chapter's in a recitation's name), without leading zeros;
    // empty when the name holds no such numbers.
    static QString verseOf(const QString& file);
    // Nothing held, nothing still to come.
    void clear();

private:
    QObject* ctx();
    void subscribe();
    QString ev;
    Hooks h;
    QPointer<NativePlayer> ply;
    bool ready = false;
    bool callPaused = false; // the pause was the interruption's
    static inline NtvDriver* active = nullptr;
    quint64 life = 0;
    quint64 turn = 0;
    QObject* anchor = nullptr;
};
