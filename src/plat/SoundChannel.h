#pragma once
#include <QObject>

class LocalSound;

// One start of a local sound, in milliseconds. Each LocalSound::play gives a new channel and
// retires the one before: a retired or stopped channel keeps the position where it stopped, its
// stop does nothing and it sends no soundComplete. Channels belong to their sound.
class SoundChannel : public QObject {
    Q_OBJECT
public:
    qint64 position() const;      // live while it plays; where it stopped afterwards
    void stop();                  // pauses the sound; the position stays readable
    bool isPlaying() const;
    quint64 generation() const { return gen; }

signals:
    void soundComplete();

private:
    friend class LocalSound;
    SoundChannel(LocalSound* sound, quint64 generation);
    void retire(qint64 at);
    LocalSound* snd;
    quint64 gen;
    bool live = true;
    qint64 frozen = 0;
};
