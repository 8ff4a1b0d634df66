/*
 * Plays one local sound at a time and keeps the shared Snd state in step with it. load makes the
 * sound, each play opens a new channel at Snd::plyPos, and pause stores the position there for the
 * next play. Channels are never resumed: pause and seek stop the current one. Snd::isPause is the
 * gate between the calls, since play acts only when it is true and pause only when it is false.
 */
#include "ast/LclDriver.h"
#include "ast/Evt.h"
#include "ast/Snd.h"
#include "plat/LocalSound.h"
#include "plat/SoundChannel.h"
#include <QUrl>
#include <utility>

LclDriver::LclDriver(QString event, Payloads payloads, bool heldAtStart, Hooks hooks)
    : ev(std::move(event)), pay(std::move(payloads)), heldStart(heldAtStart), h(std::move(hooks)),
      held(heldAtStart)
{
}

void LclDriver::load(const QString& file)
{
    // With heldAtStart the first load comes here without a sound; destroy then only resets the
    // state and sends its payload.
    if (held)
        destroy();
    held = true;
    LocalSound* s = new LocalSound();
    snd = s;
    placeholder = true;
    QObject::connect(s, &LocalSound::loadComplete, s, [this, s] {
        // A late report of a sound that a newer load has replaced is dropped here.
        if (s == snd)
            h.loaded();
    });
    QObject::connect(s, &LocalSound::loadError, s, [this, s](const QString& msg) {
        if (s == snd)
            h.failed(msg);
    });
    s->load(QUrl::fromLocalFile(file));
}

bool LclDriver::play()
{
    // The placeholder lets the first play through, when no channel exists yet.
    if (!snd || !(chan || placeholder) || !Snd::isPause)
        return false;
    SoundChannel* c = snd->play(qint64(Snd::plyPos));
    if (!c)
        return true;
    chan = c;
    placeholder = false;
    QObject::connect(c, &SoundChannel::soundComplete, c, [this, c] {
        if (c != chan)
            return;
        Snd::isPause = true;
        h.ended();
    });
    Snd::isPause = false;
    Evt::send(ev, pay.play);
    return true;
}

bool LclDriver::pause()
{
    if (!snd || Snd::isPause)
        return false;
    Snd::plyPos = chan ? double(chan->position()) : 0;
    if (chan)
        chan->stop();
    Snd::isPause = true;
    Evt::send(ev, pay.pause);
    return true;
}

bool LclDriver::stopChannel()
{
    if (!snd || !chan || chan->position() <= 0)
        return false;
    // Disconnected before the stop, so that stopping can't run the ended hook.
    QObject::disconnect(chan, &SoundChannel::soundComplete, nullptr, nullptr);
    chan->stop();
    Snd::isPause = true;
    return true;
}

bool LclDriver::seek(double ms)
{
    // With a length of 5000, a seek to 4999 acts and one to 5000 does not.
    if (!snd || ms >= double(snd->length()))
        return false;
    Snd::plyPos = ms;
    if (chan) {
        QObject::disconnect(chan, &SoundChannel::soundComplete, nullptr, nullptr);
        chan->stop();
    }
    // play() refuses unless paused, so the flag is set even when sound was running.
    Snd::isPause = true;
    return play();
}

void LclDriver::destroy()
{
    if (snd) {
        LocalSound* s = snd;
        // Cleared first, so the s == snd tests in the load handlers already fail during the
        // teardown.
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
    Snd::isPause = true;
    Evt::send(ev, pay.destroy);
}

double LclDriver::duration() const { return snd ? double(snd->length()) : 0; }

double LclDriver::position() const { return snd && chan ? double(chan->position()) : 0; }

void LclDriver::clear()
{
    // Unlike destroy(), this deletes at once, sends no report and leaves Snd::isPause alone.
    delete snd;
    snd = nullptr;
    chan = nullptr;
    placeholder = false;
    held = heldStart;
}
