/*
 * Routes the package screen's calls to one of two drivers, testing Snd::ntvPly each time, so a
 * switch after a native error takes effect at the next call. The file travels in OflFil, and both
 * drivers call ended() after their own destroy.
 */
#include "ast/PkgPlayer.h"
#include "ast/Ofl.h"
#include "ast/Pge.h"
#include "ast/PkgLcl.h"
#include "ast/PkgNtv.h"
#include "ast/Pth.h"
#include "ast/Snd.h"

void PkgPlayer::load()
{
    if (Snd::ntvPly)
        PkgNtv::load(OflFil);
    else
        PkgLcl::load(OflFil);
}

void PkgPlayer::play()
{
    if (Snd::ntvPly)
        PkgNtv::play();
    else
        PkgLcl::play();
}

void PkgPlayer::pause()
{
    if (Snd::ntvPly)
        PkgNtv::pause();
    else
        PkgLcl::pause();
}

void PkgPlayer::seek(double ms)
{
    if (Snd::ntvPly)
        PkgNtv::seek(ms);
    else
        PkgLcl::seek(ms);
}

void PkgPlayer::move(const QString& sign)
{
    // From 20000 ms, ">" leads to 35000 ms and any other sign to 5000 ms.
    const double at = position();
    seek(sign == QLatin1String(">") ? at + 15000 : at - 15000);
}

void PkgPlayer::stop()
{
    if (Snd::ntvPly)
        PkgNtv::stop();
    else
        PkgLcl::stop();
}

void PkgPlayer::destroy()
{
    Snd::playSession = false;
    if (Snd::ntvPly)
        PkgNtv::destroy();
    else
        PkgLcl::destroy();
}

double PkgPlayer::duration() { return Snd::ntvPly ? PkgNtv::duration() : PkgLcl::duration(); }

double PkgPlayer::position() { return Snd::ntvPly ? PkgNtv::position() : PkgLcl::position(); }

void PkgPlayer::ended()
{
    Ofl::sel = 0;
    // A file may end while another screen is up, whose footer must stay untouched; ftrUpdate may
    // also be unset.
    if (Pth::thsId() == Pge::P_PkgShw && Ofl::ftrUpdate)
        Ofl::ftrUpdate();
}

void PkgPlayer::reset()
{
    OflFil.clear();
    PkgNtv::clear();
    PkgLcl::clear();
}
