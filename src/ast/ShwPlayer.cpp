/*
 * Routes each playback call to the native or the in-app driver by reading Snd::ntvPly at that
 * moment, so a switch of that flag takes effect at the next call. Both drivers come back here when
 * a file fails, to have it removed from the audio store. load and destroy also keep the sleep
 * timer in step with playback.
 */
#include "ast/ShwPlayer.h"
#include "ast/Fil.h"
#include "ast/ShwLcl.h"
#include "ast/ShwNtv.h"
#include "ast/Snd.h"
#include "ast/Tmr.h"
#include "plat/FileIo.h"
#include "plat/Log.h"
#include <QDir>
#include <QFileInfo>

void ShwPlayer::load(const QString& file)
{
    Tmr::check();
    // Stored before the driver runs, because dropBadFile and the native lock-screen title read it.
    OflFil = file;
    if (Snd::ntvPly)
        ShwNtv::load(file);
    else
        ShwLcl::load(file);
}

void ShwPlayer::play()
{
    if (Snd::ntvPly)
        ShwNtv::play();
    else
        ShwLcl::play();
}

void ShwPlayer::pause()
{
    if (Snd::ntvPly)
        ShwNtv::pause();
    else
        ShwLcl::pause();
}

void ShwPlayer::stop(bool onlyLcl)
{
    if (onlyLcl || !Snd::ntvPly) {
        ShwLcl::stop();
        // destroy follows ntvPly, so with onlyLcl and the native player in use, the in-app sound
        // is stopped and the native player destroyed.
        destroy();
        return;
    }
    ShwNtv::stop();
}

void ShwPlayer::seek(double ms)
{
    // Nothing to seek in while continuous play waits for the next verse's file.
    if (Snd::waiting)
        return;
    if (Snd::ntvPly)
        ShwNtv::seek(ms);
    else
        ShwLcl::seek(ms);
}

void ShwPlayer::setSpeed(double rate)
{
    // The in-app driver has no rate, so the call ends here for it.
    if (Snd::ntvPly)
        ShwNtv::setSpeed(rate);
}

void ShwPlayer::move(const QString& sign)
{
    // From 20000 ms, ">" seeks to 35000 and any other sign to 5000.
    const double at = position();
    seek(sign == QLatin1String(">") ? at + 15000 : at - 15000);
}

void ShwPlayer::destroy()
{
    Tmr::stop();
    if (Snd::ntvPly)
        ShwNtv::destroy();
    else
        ShwLcl::destroy();
}

double ShwPlayer::duration() { return Snd::ntvPly ? ShwNtv::duration() : ShwLcl::duration(); }

double ShwPlayer::position() { return Snd::ntvPly ? ShwNtv::position() : ShwLcl::position(); }

void ShwPlayer::dropBadFile()
{
    // The closing slash makes the prefix test stop at a folder's end: with the root "/a/audio/", a
    // file in "/a/audio2" does not match.
    const QString root = QDir::cleanPath(QDir(Fil::audioRoot()).absolutePath()) + '/';
    const QFileInfo fi(OflFil);
    // Only a file inside the audio store, never anything outside it.
    if (OflFil.isEmpty() || !fi.isFile() || !QDir::cleanPath(fi.absoluteFilePath()).startsWith(root))
        return;
    if (FileIo::removeInside(Fil::audioRoot(), OflFil))
        qCWarning(lcMedia) << "unplayable verse file removed:" << OflFil;
    else
        qCWarning(lcMedia) << "unplayable verse file could not be removed:" << OflFil;
}

void ShwPlayer::reset()
{
    OflFil.clear();
    ShwNtv::clear();
    ShwLcl::clear();
}
