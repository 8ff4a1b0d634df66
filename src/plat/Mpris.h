#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <vector>

// The remote-command centre and the now-playing details of the native players, published as an
// MPRIS player ("org.mpris.MediaPlayer2.quranvelun" at /org/mpris/MediaPlayer2) on the D-Bus
// session bus, so that the desktop's media keys, its sound menu and playerctl reach the app.
// One for the run (instance()). Everything works without a session bus: nothing is published
// then, and no remote command comes.
class Mpris : public QObject {
    Q_OBJECT
public:
    enum Status { Playing, Paused, Stopped };
    enum class Command { Play, Pause, SkipForward, SkipBackward, Position };
    // The argument is the position asked for, in seconds, for Command::Position; 0 otherwise.
    using Handler = std::function<void(double seconds)>;

    struct NowPlaying {
        QString title;
        QString artist;
        QUrl artUrl;        // a file:// address of the picture
        double currentTime = 0; // seconds
        double duration = 0;    // seconds
    };

    static inline const QString SERVICE = QStringLiteral("org.mpris.MediaPlayer2.quranvelun");
    static inline const QString PATH = QStringLiteral("/org/mpris/MediaPlayer2");

    static Mpris* instance(); // nullptr when no application object exists

    // Once per command and owner: subscribing again adds nothing; the handler goes with its owner.
    void subscribe(Command c, QObject* owner, Handler fn);
    // Claims the bus name and publishes the object; false, traced, without a session bus.
    // Idempotent.
    bool beginReceivingRemoteControlEvents();
    bool isPublished() const { return published; }

    // Sets the details and sends PropertiesChanged; false when nothing was published.
    bool setNowPlaying(const NowPlaying& np);
    void setPlaybackStatus(Status s);
    void setRate(double r);
    void seeked(double seconds); // a seek happened: the position, and Seeked on the bus

    // What the bus reads.
    QString playbackStatus() const;
    double rate() const { return rt; }
    qint64 positionUs() const;
    QVariantMap metadata() const;
    QString trackId() const;
    void dispatch(Command c, double seconds = 0);
    // The remote commands as they come from the bus.
    void remotePlayPause();
    void remoteSeek(qint64 offsetUs);
    void remoteSetPosition(const QString& trackId, qint64 positionUs);

signals:
    void seekedUs(qint64 positionUs); // relayed as the Player interface's Seeked

private:
    explicit Mpris(QObject* parent);
    void changed(const QStringList& props);
    double positionS() const;
    struct Sub {
        Command cmd;
        QPointer<QObject> owner;
        Handler fn;
    };
    std::vector<Sub> subs;
    bool published = false;
    bool triedBus = false;
    Status st = Stopped;
    double rt = 1.0;
    NowPlaying now;
    qint64 nowAt = 0; // Clock::ms() when now.currentTime was true
    int track = 0;
};
