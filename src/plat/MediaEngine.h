#pragma once
#include <QString>
#include <QUrl>

class QObject;

// The media backend under MediaPlayer: one Qt Multimedia player and its audio output. It is
// built as a module of its own (quranvelun-media), loaded when the first file is played: Qt
// Multimedia, with the sound server's and the codecs' libraries it brings, would add several
// milliseconds to every start, and a start plays nothing before its first screen is drawn.
// The module sees nothing of the app but this header.
class MediaEngine {
public:
    enum Status { Loaded, Ended, Other };

    // What the backend tells, from inside its own calls or from the event loop.
    class Events {
    public:
        virtual ~Events() = default;
        virtual void statusChanged(Status s) = 0;
        virtual void durationChanged(qint64 ms) = 0;
        virtual void positionChanged(qint64 ms) = 0;
        virtual void fault(const QString& message) = 0;
    };

    virtual ~MediaEngine() = default;
    virtual void setSource(const QUrl& url) = 0;
    virtual QUrl source() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void setPosition(qint64 ms) = 0;
    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;
    virtual void setPlaybackRate(double rate) = 0;

    // A new engine telling events, its player and output children of parent; null when the
    // module cannot be loaded (why says what failed). The module is loaded at the first call.
    static MediaEngine* make(QObject* parent, Events* events, QString* why);
    // Loads the module now: its file, or empty when it cannot be loaded (why says what failed).
    static QString load(QString* why);

    // The module's one entry point, by this name.
    using Maker = MediaEngine* (*)(QObject* parent, Events* events);
    static constexpr const char* MAKER = "quranvelun_media_engine";
};
