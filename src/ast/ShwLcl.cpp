/*
 * Plays verse files inside the app through one LclDriver, made on first use. A load ends in the
 * driver's loaded or failed callback, which updates the session state in Snd and sends the report;
 * the end of a sound goes to Snd::mp3PlayFinished. A separate NativePlayer, which is given no file
 * here, signals call interruptions. callPaused links the two: it is true while a pause made for a
 * call is waiting to be undone.
 */
#include "ast/ShwLcl.h"
#include "ast/Evt.h"
#include "ast/LclDriver.h"
#include "ast/ShwPlayer.h"
#include "ast/Snd.h"
#include "plat/Log.h"
#include "plat/NativePlayer.h"
#include <QPointer>

namespace {
QPointer<NativePlayer> hearer; // hears call interruptions
bool callPaused = false;

LclDriver& drv()
{
    static LclDriver d(Evt::SND_EVENT, {Snd::SND_PLAY, Snd::SND_PAUSE, Snd::SND_DESTROY}, true,
                       {
                           .loaded =
                               [] {
                                   // A pause that came while continuous play waited for this
                                   // verse holds it at its start.
                                   const bool held = Snd::waiting && Snd::held;
                                   // Clears waiting and held, which is why both are read first.
                                   Snd::endMove();
                                   Snd::playSession = true;
                                   if (held) {
                                       Evt::send(Evt::SND_EVENT, Snd::SND_PAUSE);
                                       return;
                                   }
                                   Evt::send(Evt::SND_EVENT, Snd::SND_STARTED_TO_PLAY);
                                   ShwLcl::play();
                               },
                           .failed =
                               [](const QString& msg) {
                                   qCWarning(lcMedia) << "in-app player cannot load:" << msg;
                                   Snd::endMove();
                                   Snd::playSession = false;
                                   ShwPlayer::dropBadFile();
                                   Evt::send(Evt::SND_EVENT, Snd::SND_ERROR);
                               },
                           .ended = [] { Snd::mp3PlayFinished(); },
                       });
    return d;
}

void listen()
{
    // One listener is enough; a second would handle each interruption twice.
    if (hearer)
        return;
    NativePlayer* h = new NativePlayer();
    hearer = h;
    QObject::connect(h, &NativePlayer::interruptionBegan, h, [] {
        // Playback that was already paused leaves callPaused alone, so the end of the call does
        // not start it.
        if (Snd::isPause)
            return;
        ShwLcl::pause();
        // Set after the pause, because ShwLcl::pause clears the flag when the driver acts.
        callPaused = true;
    });
    QObject::connect(h, &NativePlayer::interruptionEnded, h, [] {
        if (callPaused)
            ShwLcl::play();
        callPaused = false;
    });
}
}

void ShwLcl::load(const QString& file)
{
    listen();
    // Without this, the end of a call that interrupted the previous sound would start the new one.
    callPaused = false;
    drv().load(file);
}

void ShwLcl::play()
{
    if (drv().play())
        callPaused = false;
}

void ShwLcl::pause()
{
    if (drv().pause())
        callPaused = false;
}

void ShwLcl::stop()
{
    // The stop is reported when the driver says it stopped a channel, so a stop with nothing to
    // end stays silent.
    if (drv().stopChannel())
        Evt::send(Evt::SND_EVENT, Snd::SND_STOP);
}

void ShwLcl::seek(double ms)
{
    if (drv().seek(ms))
        callPaused = false;
}

void ShwLcl::destroy()
{
    callPaused = false;
    drv().destroy();
}

double ShwLcl::duration() { return drv().duration(); }

double ShwLcl::position() { return drv().position(); }

void ShwLcl::clear()
{
    drv().clear();
    callPaused = false;
    // The listener is both sender and context of its connections, so deleting it ends them as
    // well.
    delete hearer;
    hearer = nullptr;
}
