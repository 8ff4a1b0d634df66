#pragma once
#include <QObject>
#include <QUrl>

class MediaPlayer;
class SoundChannel;

// A sound of local sound playback, in milliseconds: a file loaded by its file URL, then
// started from a position as often as asked, each start on a new channel (SoundChannel).
class LocalSound : public QObject {
    Q_OBJECT
public:
    explicit LocalSound(QObject* parent = nullptr);
    ~LocalSound() override;

    // Asynchronous: loadComplete() once the length is known, or loadError(). A URL that is
    // not a local file fails too. A second load replaces the first.
    void load(const QUrl& fileUrl);
    bool isLoaded() const;
    qint64 length() const;              // 0 until loaded
    // Starts at startMs (below 0 is 0; at or past the end, just before the end) and gives a
    // new channel, retiring the one before; nullptr until loaded.
    SoundChannel* play(qint64 startMs = 0);
    quint64 generation() const { return gen; } // the generation of the current channel

signals:
    void loadComplete();
    void loadError(const QString& message);

private:
    friend class SoundChannel;
    MediaPlayer* eng;
    SoundChannel* current = nullptr;
    quint64 gen = 0;
};
