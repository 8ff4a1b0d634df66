#pragma once
#include "plat/MediaEngine.h"
#include <QObject>
#include <QUrl>

// One media file played through Qt Multimedia (by a MediaEngine), in milliseconds: the engine
// under the native players, the local sounds and the alarm. It works round what the backend does
// wrong:
// - the file is pre-rolled (paused once it has loaded) until its duration is known; ready()
//   comes then, and play, seek and rate asked for before wait for it. The backend may tell the
//   duration before it has loaded the file; a play asked then ends the file at once, so ready
//   waits for both;
// - an end that comes before the position has moved, on a file known to last over a second,
//   is false: the file is loaded again once and plays (no second ready); a second false end
//   of the same load is an error;
// - the playback rate is handed to the backend only while the duration is known (a rate set
//   earlier ends the file at once or is dropped);
// - seeks are clamped to [0, duration) (the backend ignores a seek past the end);
// - an end that the backend reports after a pause (it had already reached it) is dropped: the
//   pause holds, at the position it was made at.
// Its events come from the event loop, never inside one of its calls, and an event that a later
// load (ready, error) or a later play, pause, seek or stop (ended) has made stale is dropped.
class MediaPlayer : public QObject, private MediaEngine::Events {
    Q_OBJECT
public:
    explicit MediaPlayer(QObject* parent = nullptr);
    ~MediaPlayer() override;

    // Picks the media backend for the run unless QT_MEDIA_BACKEND names one; runs before the
    // first player is made.
    static void chooseBackend();
    // A file not pre-rolled by then is reported as an error.
    static constexpr int PREROLL_LIMIT_MS = 5000;
    // An end this early is false only for a file longer than this.
    static constexpr qint64 FALSE_END_MIN_MS = 1000;

    // Test hooks. The next n starts of any player end at once, as the backend's false ends do
    // (the end reported as the play begins, the position still 0).
    static void simulateFalseEnds(int n);
    // The backend of every player that holds a file reports the end of the file now, as it
    // does when it reaches the end (also just after a pause that came too late for it).
    static void simulateEnd();

    void load(const QUrl& url);  // asynchronous: ready() or error()
    void release();              // drops the file and the backend's pipeline; no event follows
    bool isLoaded() const { return mp != nullptr; }
    bool isReady() const { return prerolled; }

    void play();
    void pause();
    void stop();              // back to the start; the duration stays known
    void seek(qint64 ms);     // clamped to [0, duration); before ready, a negative target is 0
    void setRate(double r);   // r > 0
    double rate() const { return wantRate; }
    bool isPlaying() const { return want == Want::Playing; }
    qint64 position() const;  // 0 until ready
    qint64 duration() const;  // 0 until ready

signals:
    void ready();
    void ended();
    void error(const QString& message);

private:
    enum class Want { Paused, Playing };
    void open(const QUrl& url);
    void onStatus(int status);
    void onDuration(qint64 ms);
    void postReady();
    void becomeReady(quint64 forLoad);
    bool falseEnd() const;
    void retry();
    void applyRate();
    void post(void (MediaPlayer::*sig)(), bool ofRun);
    void fail(quint64 forLoad, const QString& message);
    // What the engine tells.
    void statusChanged(MediaEngine::Status s) override { onStatus(s); }
    void durationChanged(qint64 ms) override { onDuration(ms); }
    void positionChanged(qint64 ms) override;
    void fault(const QString& message) override;

    MediaEngine* mp = nullptr;
    bool prerolled = false;
    bool loaded = false;      // the backend has reported the file loaded
    bool readyPosted = false;
    bool failed = false;
    bool retried = false;     // loaded again after a false end
    bool quietReady = false;  // the pre-roll of that second loading: ready() came already
    bool advanced = false;    // the position has moved since the latest play or seek
    qint64 heldAt = 0;        // the position of the latest pause
    Want want = Want::Paused;
    qint64 pendingSeek = -1;
    double wantRate = 1.0;
    double appliedRate = 1.0;
    quint64 loadGen = 0; // bumped by load and release
    quint64 runGen = 0;  // bumped also by play, seek and stop
};
