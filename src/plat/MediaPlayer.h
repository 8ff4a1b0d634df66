#pragma once
#include <QObject>
#include <QUrl>

class QAudioOutput;
class QMediaPlayer;

// One media file played through Qt Multimedia, in milliseconds: the engine under the native
// players, the local sounds and the alarm. It works round what the backend does wrong:
// - the file is pre-rolled (paused once it has loaded) until its duration is known; ready()
//   comes then, and play, seek and rate asked for before wait for it;
// - the playback rate is handed to the backend only while the duration is known (a rate set
//   earlier ends the file at once or is dropped);
// - seeks are clamped to [0, duration) (the backend ignores a seek past the end).
// Its events come from the event loop, never inside one of its calls, and an event that a later
// load (ready, error) or a later play, seek or stop (ended) has made stale is dropped.
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit MediaPlayer(QObject* parent = nullptr);
    ~MediaPlayer() override;

    // Picks the media backend for the run unless QT_MEDIA_BACKEND names one; runs before the
    // first player is made.
    static void chooseBackend();
    // A file not pre-rolled by then is reported as an error.
    static constexpr int PREROLL_LIMIT_MS = 5000;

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
    void onStatus(int status);
    void onDuration(qint64 ms);
    void becomeReady(quint64 forLoad);
    void applyRate();
    void post(void (MediaPlayer::*sig)(), bool ofRun);
    void fail(quint64 forLoad, const QString& message);

    QMediaPlayer* mp = nullptr;
    QAudioOutput* out = nullptr;
    bool prerolled = false;
    bool readyPosted = false;
    bool failed = false;
    Want want = Want::Paused;
    qint64 pendingSeek = -1;
    double wantRate = 1.0;
    double appliedRate = 1.0;
    quint64 loadGen = 0; // bumped by load and release
    quint64 runGen = 0;  // bumped also by play, seek and stop
};
