#pragma once
#include <QObject>
#include <QString>

class MediaPlayer;

// A player object of the native media-player service, in seconds: one media file by its path,
// with its now-playing state published to the remote-command centre (Mpris). Made with options
// to play, or without any to hear interruptions alone (it then never loads a pipeline).
// Seconds are converted to the engine's milliseconds here and nowhere else.
class NativePlayer : public QObject {
    Q_OBJECT
public:
    struct Options {
        bool backgroundAudio = false; // the desktop never suspends audio; kept for the drivers
        bool playbackRate = false;    // setRate is refused without it
    };
    explicit NativePlayer(QObject* parent = nullptr);
    explicit NativePlayer(const Options& options, QObject* parent = nullptr);
    ~NativePlayer() override;

    // Whether the service works here: a media backend and a session bus (Cfg, which
    // QURANVELUN_NATIVE_PLAYER overrides).
    static bool isSupported();

    // Each call answers false, and does nothing, when it fails at once: load when the file
    // cannot be read (lastError() says why), the others with no file loaded or after destroy,
    // setRate without the rate option or with a rate that is not above 0.
    bool load(const QString& path);
    bool play();
    bool pause();
    bool stop();                 // paused at the start; the file stays loaded
    bool seek(double seconds);   // clamped to [0, duration)
    bool setRate(double rate);
    double position() const;     // seconds; 0 with nothing loaded or before the duration is known
    double duration() const;     // seconds; 0 likewise
    bool isLoaded() const;
    void destroy();              // releases the file; every later call fails
    const Options& options() const { return opts; }
    QString lastError() const { return lastErr; }

    // Test hook: the start or end of a call interruption, heard by every player object alive
    // (the desktop has no source of them).
    static void simulateInterruption(bool begin);

signals:
    void endOfFile();
    void error(const QString& message);
    void interruptionBegan();
    void interruptionEnded();

private:
    MediaPlayer* engine();
    Options opts;
    MediaPlayer* eng = nullptr;
    bool destroyed = false;
    bool loaded = false;
    QString lastErr;
};
