/*
 * Plays a local file through one media player, giving out a new channel for every start. Starting
 * or loading again first retires the current channel at its position, so one channel at a time
 * stands for the engine. The generation number rises with both, which marks older channels and
 * pending errors as stale.
 */
#include "plat/LocalSound.h"
#include "plat/Log.h"
#include "plat/MediaPlayer.h"
#include "plat/SoundChannel.h"

LocalSound::LocalSound(QObject* parent) : QObject(parent), eng(new MediaPlayer(this))
{
    connect(eng, &MediaPlayer::ready, this, &LocalSound::loadComplete);
    connect(eng, &MediaPlayer::error, this, [this](const QString& msg) {
        qCWarning(lcMedia) << "local sound:" << msg;
        if (current)
            current->retire(current->position());
        emit loadError(msg);
    });
    connect(eng, &MediaPlayer::ended, this, [this] {
        // The engine drops an end that a later start made stale; the generation guards the
        // channel that the end belongs to.
        SoundChannel* ch = current;
        if (!ch || !ch->isPlaying())
            return;
        ch->retire(eng->duration());
        emit ch->soundComplete();
    });
}

LocalSound::~LocalSound() = default;

void LocalSound::load(const QUrl& fileUrl)
{
    if (current)
        current->retire(current->position());
    current = nullptr;
    ++gen;
    if (!fileUrl.isLocalFile()) {
        eng->release();
        const QString msg = QStringLiteral("not a local file: ") + fileUrl.toString();
        // Queued so that load() returns before the error is heard; a load() or play() in between
        // raises the generation and the message is dropped.
        QMetaObject::invokeMethod(this, [this, msg, g = gen] {
            if (g == gen)
                emit loadError(msg);
        }, Qt::QueuedConnection);
        return;
    }
    eng->load(fileUrl);
}

bool LocalSound::isLoaded() const { return eng->isReady(); }

qint64 LocalSound::length() const { return eng->duration(); }

SoundChannel* LocalSound::play(qint64 startMs)
{
    if (!eng->isReady())
        return nullptr;
    // Retired before the seek below, while the position still belongs to the old playback.
    if (current)
        current->retire(current->position());
    current = new SoundChannel(this, ++gen);
    eng->seek(startMs);
    eng->play();
    return current;
}
