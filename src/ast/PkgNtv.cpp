/*
 * Runs the package screen's playback through one shared native driver, whose callbacks lead back
 * here and into PkgPlayer. Remote commands take the same path as the screen's own calls, the end
 * of a file becomes a destroy, and an error hands playback over to the in-app player. The public
 * methods add the delay and the event name for each report.
 */
#include "ast/PkgNtv.h"
#include "ast/Artwork.h"
#include "ast/Dta.h"
#include "ast/Evt.h"
#include "ast/NtvDriver.h"
#include "ast/Ofl.h"
#include "ast/Pge.h"
#include "ast/PkgPlayer.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "plat/Log.h"
#include <QFileInfo>

namespace {
// Declared ahead because onError uses the driver that is itself built with onError.
NtvDriver& drv();

void onError(const QString& message)
{
    qCWarning(lcMedia) << "native package player error:" << message;
    Snd::ntvPly = false;
    Snd::playSession = false;
    Stn::save(); // the in-app player serves from now on, also in later runs
    // Queued after ntvPly is cleared, so a listener that calls PkgPlayer again reaches the in-app
    // driver.
    drv().later(200, PkgPlayer::AUD_ERROR);
}

NtvDriver& drv()
{
    static NtvDriver d(Evt::PKG_PLAYER_EVENT, {
        .error = onError,
        .endOfFile =
            [] {
                // Clears the playback state first, so the footer refreshed by ended() shows the
                // player at rest.
                PkgNtv::destroy();
                PkgPlayer::ended();
            },
        .play = [] { PkgNtv::play(); },
        .pause = [] { PkgNtv::pause(); },
        .seek = [](double ms) { PkgNtv::seek(ms); },
        .move =
            [](const QString& sign) {
                PkgPlayer::move(sign);
                drv().refreshLater(165);
            },
        .replaced = nullptr,
        .details =
            [] {
                Mpris::NowPlaying np;
                // Taken from PkgPlayer when the details are asked for, so OflFil must still name
                // the file being played.
                np.title = PkgNtv::title(PkgPlayer::OflFil);
                np.artist = Dta::value(Pge::P_PkgShw,
                                       {QStringLiteral("lockscreen"), QStringLiteral("artist"), Stn::lng});
                np.artUrl = Artwork::url();
                return np;
            },
        .rateAfterDetails = nullptr, // always the normal rate
        .trace = false,
    });
    return d;
}
}

void PkgNtv::load(const QString& file) { drv().load(file, 1, PkgPlayer::AUD_PLAY); }

void PkgNtv::play() { drv().play(1, PkgPlayer::AUD_PLAY); }

void PkgNtv::pause() { drv().pause(200, PkgPlayer::AUD_PAUSE); }

void PkgNtv::stop() { destroy(); }

void PkgNtv::seek(double ms) { drv().seek(ms, 1, PkgPlayer::AUD_PLAY); }

// The player is released and the shared state cleared before the report is queued, so a listener
// 100 ms later finds no selection, position 0 and the paused state.
void PkgNtv::destroy()
{
    NtvDriver& d = drv();
    d.release();
    d.setInitialised(false);
    d.clearCallPause();
    Ofl::sel = 0;
    Snd::plyPos = 0;
    Snd::isPause = true;
    Snd::playSession = false;
    d.nextLife();
    d.always(100, PkgPlayer::AUD_DESTROY);
}

double PkgNtv::duration() { return drv().durationMs(); }

double PkgNtv::position() { return drv().positionMs(); }

bool PkgNtv::initialised() { return drv().initialised(); }

NativePlayer* PkgNtv::player() { return drv().player(); }

QString PkgNtv::title(const QString& file)
{
    // Package files are named "ccc_vvv.mp3", an old session package's "ccc_fff_lll.mp3" (its
    // first and last verse): the title shows the first.
    const QString t = NtvDriver::verseOf(file);
    // A name that yields no verse shows the kind label alone, without the dash.
    return t.isEmpty() ? Sel::pkgFilTyp : t + QStringLiteral(" - ") + Sel::pkgFilTyp;
}

void PkgNtv::clear() { drv().clear(); }
