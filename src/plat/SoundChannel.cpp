/*
 * Answers from the sound's engine only while this channel is live, current and of the sound's
 * generation, and from the frozen position otherwise.
 */
#include "plat/SoundChannel.h"
#include "plat/LocalSound.h"
#include "plat/MediaPlayer.h"

SoundChannel::SoundChannel(LocalSound* sound, quint64 generation) : QObject(sound), snd(sound), gen(generation) {}

bool SoundChannel::isPlaying() const { return live && gen == snd->gen && snd->current == this; }

qint64 SoundChannel::position() const { return isPlaying() ? snd->eng->position() : frozen; }

void SoundChannel::stop()
{
    if (!isPlaying())
        return;
    snd->eng->pause();
    retire(snd->eng->position());
}

void SoundChannel::retire(qint64 at)
{
    if (!live)
        return;
    frozen = at;
    live = false;
}
