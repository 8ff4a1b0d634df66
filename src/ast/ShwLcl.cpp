#include "ast/ShwLcl.h"
#include "ast/Evt.h"
#include "ast/ShwPlayer.h"
#include "ast/Snd.h"
#include "plat/LocalSound.h"
#include "plat/Log.h"
#include "plat/NativePlayer.h"
#include "plat/SoundChannel.h"
#include <QPointer>
#include <QUrl>

namespace {
bool held = true;             // a sound is held: at the start of a run the empty one
QPointer<LocalSound> snd;     // the sound of the latest load
QPointer<SoundChannel> chan;  // its latest channel; none while only the placeholder stands
bool placeholder = false;     // the channel of a load that has not started yet
QPointer<NativePlayer> hearer; // hears call interruptions
bool callPaused = false;

void listen()
{
    if (hearer)
        return;
    NativePlayer* h = new NativePlayer();
    hearer = h;
    QObject::connect(h, &NativePlayer::interruptionBegan, h, [] {
        if (Snd::isPause)
            return;
        ShwLcl::pause();
        callPaused = true;
    });
    QObject::connect(h, &NativePlayer::interruptionEnded, h, [] {
        if (callPaused)
            ShwLcl::play();
        callPaused = false;
    });
}

bool hasChannel() { return chan || placeholder; }
qint64 chanPos() { return chan ? chan->position() : 0; }
}

void ShwLcl::load(const QString& file)
{
    listen();
    if (held)
        destroy();
    held = true;
    callPaused = false;
    LocalSound* s = new LocalSound();
    snd = s;
    placeholder = true;
    QObject::connect(s, &LocalSound::loadComplete, s, [s] {
        if (s != snd)
            return;
        Snd::playSession = true;
        Evt::send(Evt::SND_EVENT, Snd::SND_STARTED_TO_PLAY);
        if (s == snd)
            play();
    });
    QObject::connect(s, &LocalSound::loadError, s, [s](const QString& msg) {
        if (s != snd)
            return;
        qCWarning(lcMedia) << "in-app player cannot load:" << msg;
        Snd::playSession = false;
        ShwPlayer::dropBadFile();
        Evt::send(Evt::SND_EVENT, Snd::SND_ERROR);
    });
    s->load(QUrl::fromLocalFile(file));
}

void ShwLcl::play()
{
    if (!snd || !hasChannel() || !Snd::isPause)
        return;
    callPaused = false;
    LocalSound* s = snd;
    SoundChannel* c = s->play(qint64(Snd::plyPos));
    if (!c)
        return;
    chan = c;
    placeholder = false;
    QObject::connect(c, &SoundChannel::soundComplete, c, [c] {
        if (c != chan)
            return;
        Snd::isPause = true;
        Snd::mp3PlayFinished();
    });
    Snd::isPause = false;
    Evt::send(Evt::SND_EVENT, Snd::SND_PLAY);
}

void ShwLcl::pause()
{
    if (!snd || Snd::isPause)
        return;
    callPaused = false;
    Snd::plyPos = double(chanPos());
    if (chan)
        chan->stop();
    Snd::isPause = true;
    Evt::send(Evt::SND_EVENT, Snd::SND_PAUSE);
}

void ShwLcl::stop()
{
    if (!snd || !chan || chan->position() <= 0)
        return;
    QObject::disconnect(chan, &SoundChannel::soundComplete, nullptr, nullptr);
    chan->stop();
    Snd::isPause = true;
    Evt::send(Evt::SND_EVENT, Snd::SND_STOP);
}

void ShwLcl::seek(double ms)
{
    if (!snd || ms >= double(snd->length()))
        return;
    Snd::plyPos = ms;
    if (chan) {
        QObject::disconnect(chan, &SoundChannel::soundComplete, nullptr, nullptr);
        chan->stop();
    }
    Snd::isPause = true;
    play();
}

void ShwLcl::destroy()
{
    if (snd) {
        LocalSound* s = snd;
        snd = nullptr;
        if (chan) {
            QObject::disconnect(chan, &SoundChannel::soundComplete, nullptr, nullptr);
            chan->stop();
        }
        QObject::disconnect(s, nullptr, nullptr, nullptr);
        s->deleteLater(); // it may be the one reporting now
    }
    chan = nullptr;
    placeholder = false;
    held = false;
    callPaused = false;
    Snd::isPause = true;
    Evt::send(Evt::SND_EVENT, Snd::SND_DESTROY);
}

double ShwLcl::duration() { return snd ? double(snd->length()) : 0; }

double ShwLcl::position() { return snd && chan ? double(chan->position()) : 0; }

void ShwLcl::clear()
{
    delete snd;
    snd = nullptr;
    chan = nullptr;
    placeholder = false;
    held = true;
    callPaused = false;
    delete hearer;
    hearer = nullptr;
}
