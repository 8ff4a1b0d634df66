/*
 * Feeds the package screen's calls to one shared in-app sound driver and turns its events into
 * player actions. A loaded sound plays at once, a failed load is destroyed, and the end of a sound
 * stops the player before the selection is dropped.
 */
#include "ast/PkgLcl.h"
#include "ast/Evt.h"
#include "ast/LclDriver.h"
#include "ast/PkgPlayer.h"
#include "ast/Snd.h"
#include "plat/Log.h"

namespace {
LclDriver& drv()
{
    // Built at the first call, so the static strings it takes need not be ready any earlier.
    static LclDriver d(Evt::PKG_PLAYER_EVENT, {PkgPlayer::AUD_PLAY, PkgPlayer::AUD_PAUSE, PkgPlayer::AUD_DESTROY},
                       false,
                       {
                           .loaded =
                               [] {
                                   Snd::playSession = true;
                                   PkgLcl::play();
                               },
                           .failed =
                               [](const QString& msg) {
                                   qCWarning(lcMedia) << "in-app package player cannot load:" << msg;
                                   Snd::playSession = false;
                                   PkgLcl::destroy();
                               },
                           .ended =
                               [] {
                                   // The stop comes first, so the footer that ended() refreshes
                                   // finds the playback state already cleared.
                                   PkgPlayer::stop();
                                   PkgPlayer::ended();
                               },
                       });
    return d;
}
}

void PkgLcl::load(const QString& file) { drv().load(file); }

void PkgLcl::play() { drv().play(); }

void PkgLcl::pause() { drv().pause(); }

void PkgLcl::stop() { destroy(); }

void PkgLcl::seek(double ms) { drv().seek(ms); }

void PkgLcl::destroy()
{
    // The shared state is cleared before the driver is destroyed, since that reports at once and a
    // listener should find position 0 and no session.
    Snd::plyPos = 0;
    Snd::playSession = false;
    drv().destroy();
}

double PkgLcl::duration() { return drv().duration(); }

double PkgLcl::position() { return drv().position(); }

void PkgLcl::clear() { drv().clear(); }
