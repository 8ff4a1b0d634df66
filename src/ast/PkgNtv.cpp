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
NtvDriver& drv();

void onError(const QString& message)
{
    qCWarning(lcMedia) << "native package player error:" << message;
    Snd::ntvPly = false;
    Snd::playSession = false;
    Stn::save(); // the in-app player serves from now on, also in later runs
    drv().later(200, PkgPlayer::AUD_ERROR);
}

NtvDriver& drv()
{
    static NtvDriver d(Evt::PKG_PLAYER_EVENT, {
        .error = onError,
        .endOfFile =
            [] {
                PkgNtv::destroy();
                PkgPlayer::ended();
            },
        .play = [] { PkgNtv::play(); },
        .pause = [] { PkgNtv::pause(); },
        .seek = [](double ms) { PkgNtv::seek(ms); },
        .move =
            [](const QString& sign) {
                PkgPlayer::move(sign);
                drv().refreshLater(165, false, 1);
            },
        .replaced = nullptr,
        .details =
            [] {
                Mpris::NowPlaying np;
                np.title = PkgNtv::title(PkgPlayer::OflFil);
                np.artist = Dta::value(Pge::P_PkgShw,
                                       {QStringLiteral("lockscreen"), QStringLiteral("artist"), Stn::lng});
                np.artUrl = Artwork::url();
                return np;
            },
        .trace = false,
    });
    return d;
}
}

void PkgNtv::load(const QString& file)
{
    NtvDriver& d = drv();
    d.make();
    d.clearCallPause();
    NativePlayer* p = d.player();
    if (!p->load(QFileInfo(file).absoluteFilePath()) || !p->play() || !p->setRate(1)) {
        onError(p->lastError());
        return;
    }
    Snd::isPause = false;
    Snd::playSession = true;
    d.nextTurn();
    d.later(200, PkgPlayer::AUD_PLAY);
    d.refreshLater(550, false, 1);
}

void PkgNtv::play()
{
    NtvDriver& d = drv();
    NativePlayer* p = d.player();
    if (!p || !Snd::isPause)
        return;
    d.clearCallPause();
    if (!p->play() || !p->seek(Snd::plyPos) || !p->setRate(1)) {
        onError(p->lastError());
        return;
    }
    Snd::isPause = false;
    d.nextTurn();
    d.later(200, PkgPlayer::AUD_PLAY, true);
    d.refreshLater(250, false, 1);
}

void PkgNtv::pause()
{
    NtvDriver& d = drv();
    NativePlayer* p = d.player();
    if (!p || Snd::isPause)
        return;
    d.clearCallPause();
    p->pause();
    Snd::plyPos = p->position();
    Snd::isPause = true;
    d.nextTurn();
    d.later(200, PkgPlayer::AUD_PAUSE, true);
}

void PkgNtv::stop() { destroy(); }

void PkgNtv::seek(double ms)
{
    if (!drv().player())
        return;
    Snd::plyPos = ms / 1000;
    Snd::isPause = true;
    play();
}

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

double PkgNtv::duration() { return drv().player() ? drv().player()->duration() * 1000 : 0; }

double PkgNtv::position() { return drv().player() ? drv().player()->position() * 1000 : 0; }

bool PkgNtv::initialised() { return drv().initialised(); }

NativePlayer* PkgNtv::player() { return drv().player(); }

QString PkgNtv::title(const QString& file)
{
    // Package files are named "ccc_vvv.mp3", an old session package's "ccc_fff_lll.mp3" (its
    // first and last verse): the title shows the first.
    const QString t = NtvDriver::verseOf(file);
    return t.isEmpty() ? Sel::pkgFilTyp : t + QStringLiteral(" - ") + Sel::pkgFilTyp;
}

void PkgNtv::clear() { drv().clear(); }
