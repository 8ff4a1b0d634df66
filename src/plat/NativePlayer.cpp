/*
 * Guards a lazily made MediaPlayer and mirrors what is asked of it to Mpris. A successful load()
 * creates the engine through engine() and sets loaded; play, pause, stop and seek go on only when
 * isLoaded() holds, which therefore also means that eng is not null. The end of the file and
 * errors come back as engine signals, which are published as Stopped and passed on. destroy() is
 * final: load() and setRate(), the two callers of engine(), both refuse afterwards.
 */
#include "plat/NativePlayer.h"
#include "plat/Cfg.h"
#include "plat/Log.h"
#include "plat/MediaPlayer.h"
#include "plat/Mpris.h"
#include <QFileInfo>
#include <QList>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
QList<NativePlayer*>& alive()
{
    static QList<NativePlayer*> list;
    return list;
}

void publish(Mpris::Status s)
{
    if (Mpris* m = Mpris::instance())
        m->setPlaybackStatus(s);
}
}

NativePlayer::NativePlayer(QObject* parent) : NativePlayer(Options{}, parent) {}

NativePlayer::NativePlayer(const Options& options, QObject* parent) : QObject(parent), opts(options)
{
    alive().append(this);
}

NativePlayer::~NativePlayer()
{
    alive().removeAll(this);
    if (loaded)
        publish(Mpris::Stopped);
}

bool NativePlayer::isSupported() { return Cfg::nativePlayerSupported(); }

MediaPlayer* NativePlayer::engine()
{
    if (!eng) {
        eng = new MediaPlayer(this);
        connect(eng, &MediaPlayer::ended, this, [this] {
            publish(Mpris::Stopped);
            emit endOfFile();
        });
        connect(eng, &MediaPlayer::error, this, [this](const QString& msg) {
            qCWarning(lcMedia) << "native player:" << msg;
            lastErr = msg;
            publish(Mpris::Stopped);
            emit error(msg);
        });
    }
    return eng;
}

bool NativePlayer::load(const QString& path)
{
    if (destroyed) {
        lastErr = QStringLiteral("player destroyed");
        return false;
    }
    const QFileInfo fi(path);
    if (path.isEmpty() || !fi.isFile() || !fi.isReadable()) {
        lastErr = QStringLiteral("cannot read ") + path;
        return false;
    }
    lastErr.clear();
    engine()->load(QUrl::fromLocalFile(fi.absoluteFilePath()));
    loaded = true;
    return true;
}

bool NativePlayer::isLoaded() const { return loaded && !destroyed; }

bool NativePlayer::play()
{
    if (!isLoaded())
        return false;
    eng->play();
    publish(Mpris::Playing);
    return true;
}

bool NativePlayer::pause()
{
    if (!isLoaded())
        return false;
    eng->pause();
    publish(Mpris::Paused);
    return true;
}

bool NativePlayer::stop()
{
    if (!isLoaded())
        return false;
    eng->stop();
    publish(Mpris::Stopped);
    return true;
}

bool NativePlayer::seek(double seconds)
{
    if (!isLoaded() || std::isnan(seconds))
        return false;
    // Infinity is sorted out before the arithmetic: plus goes to the largest qint64, minus to 0.
    // Finite values are held to 1e9 s either way, so the product fits qint64; 1.5 gives 1500.
    const qint64 ms = std::isinf(seconds) ? (seconds > 0 ? std::numeric_limits<qint64>::max() : 0)
                                          : qint64(std::llround(std::clamp(seconds, -1e9, 1e9) * 1000.0));
    eng->seek(ms);
    // Mpris gets the position held to the file: 90 asked of a 60 s file is announced as 60. While
    // the duration reads 0 there is no upper bound.
    if (Mpris* m = Mpris::instance())
        m->seeked(duration() > 0 ? std::clamp(seconds, 0.0, duration()) : std::max(0.0, seconds));
    return true;
}

bool NativePlayer::setRate(double rate)
{
    if (destroyed || !opts.playbackRate || !std::isfinite(rate) || rate <= 0)
        return false;
    engine()->setRate(rate);
    if (Mpris* m = Mpris::instance(); m && loaded)
        m->setRate(rate);
    return true;
}

double NativePlayer::position() const { return isLoaded() ? eng->position() / 1000.0 : 0.0; }

double NativePlayer::duration() const { return isLoaded() ? eng->duration() / 1000.0 : 0.0; }

void NativePlayer::destroy()
{
    if (destroyed)
        return;
    destroyed = true;
    if (eng)
        eng->release();
    // loaded is cleared last because it decides whether Stopped is published; once cleared, the
    // destructor does not publish it again.
    if (loaded)
        publish(Mpris::Stopped);
    loaded = false;
}

void NativePlayer::simulateInterruption(bool begin)
{
    // A copy: a handler may make or delete players.
    const QList<NativePlayer*> now = alive();
    for (NativePlayer* p : now) {
        // Compares the pointer without following it, so a player deleted by an earlier handler is
        // skipped. One made meanwhile is not in the copy.
        if (!alive().contains(p))
            continue;
        if (begin)
            emit p->interruptionBegan();
        else
            emit p->interruptionEnded();
    }
}
