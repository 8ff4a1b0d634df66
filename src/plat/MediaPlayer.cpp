#include "plat/MediaPlayer.h"
#include "plat/Log.h"
#include <QList>
#include <QTimer>
#include <cmath>

namespace {
int falseEndsToCome = 0; // simulateFalseEnds

QList<MediaPlayer*>& alive()
{
    static QList<MediaPlayer*> list;
    return list;
}
}

MediaPlayer::MediaPlayer(QObject* parent) : QObject(parent) { alive().append(this); }

MediaPlayer::~MediaPlayer()
{
    alive().removeAll(this);
    release();
}

void MediaPlayer::chooseBackend()
{
    // GStreamer decodes MP3 with Debian's plugins and, with no sound card, plays into a null
    // sink in real time; Qt 6.4's FFmpeg backend needs an audio device to play at all.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

void MediaPlayer::simulateFalseEnds(int n) { falseEndsToCome = std::max(0, n); }

void MediaPlayer::simulateEnd()
{
    // A copy: a handler may make or delete players.
    const QList<MediaPlayer*> now = alive();
    for (MediaPlayer* p : now)
        if (alive().contains(p) && p->mp)
            p->onStatus(MediaEngine::Ended);
}

void MediaPlayer::load(const QUrl& url)
{
    release();
    chooseBackend();
    open(url);
}

void MediaPlayer::open(const QUrl& url)
{
    QString why;
    mp = MediaEngine::make(this, this, &why);
    if (!mp) {
        // No engine: the load fails as a file that cannot be played does.
        const quint64 g = loadGen;
        QMetaObject::invokeMethod(this, [this, g, why] {
            if (g == loadGen && !failed) {
                failed = true;
                emit error(why);
            }
        }, Qt::QueuedConnection);
        return;
    }
    mp->setSource(url);
    // A file whose length the backend cannot read (an MP3 shorter than about a second, with no
    // header that gives it) would never pre-roll: that is an error, not a silent wait.
    const quint64 g = loadGen;
    QTimer::singleShot(PREROLL_LIMIT_MS, this, [this, g] {
        if (!prerolled)
            fail(g, QStringLiteral("the length of the file cannot be read"));
    });
}

void MediaPlayer::positionChanged(qint64 ms)
{
    if (prerolled && ms > 0)
        advanced = true;
}

void MediaPlayer::fault(const QString& message)
{
    const quint64 g = loadGen;
    const QString msg = message.isEmpty() ? QStringLiteral("playback error") : message;
    QMetaObject::invokeMethod(this, [this, g, msg] { fail(g, msg); }, Qt::QueuedConnection);
}

void MediaPlayer::fail(quint64 forLoad, const QString& message)
{
    // One error per load: the backend may report more than one, and the pre-roll limit may
    // fall due after them.
    if (forLoad != loadGen || !mp || failed)
        return;
    failed = true;
    emit error(message);
}

void MediaPlayer::release()
{
    ++loadGen;
    ++runGen;
    prerolled = false;
    loaded = false;
    readyPosted = false;
    failed = false;
    retried = false;
    quietReady = false;
    advanced = false;
    heldAt = 0;
    want = Want::Paused;
    pendingSeek = -1;
    appliedRate = 1.0;
    // The engine stops, and tells nothing more.
    delete mp;
    mp = nullptr;
}

void MediaPlayer::onStatus(int status)
{
    // Pausing at LoadedMedia pre-rolls the file: the backend then reads its duration.
    if (status == MediaEngine::Loaded && !prerolled) {
        loaded = true;
        mp->pause();
        if (mp->duration() > 0)
            postReady();
    } else if (status == MediaEngine::Ended && prerolled) {
        if (want == Want::Paused) {
            // The backend reached the end before it took the pause: the pause holds where it
            // was made, and a play goes on from there.
            mp->stop();
            mp->setPosition(std::min(heldAt, std::max<qint64>(0, mp->duration() - 1)));
            return;
        }
        if (falseEnd()) {
            // The reload deletes the backend's player, whose own call this is: it waits for
            // the event loop.
            const quint64 g = loadGen;
            QMetaObject::invokeMethod(this, [this, g] {
                if (mp && g == loadGen)
                    retry();
            }, Qt::QueuedConnection);
            return;
        }
        want = Want::Paused;
        post(&MediaPlayer::ended, true);
    }
}

bool MediaPlayer::falseEnd() const
{
    return !advanced && mp->position() <= 0 && mp->duration() > FALSE_END_MIN_MS;
}

void MediaPlayer::retry()
{
    const quint64 g = loadGen;
    if (retried) {
        fail(g, QStringLiteral("the file ended before it played"));
        return;
    }
    qCInfo(lcMedia) << "the file ended before it played; loading it again:" << mp->source().toString();
    const QUrl url = mp->source();
    const Want w = want;
    const qint64 at = std::max<qint64>(0, mp->position());
    release();
    retried = true;
    quietReady = true;
    want = w;
    pendingSeek = at;
    open(url);
}

void MediaPlayer::onDuration(qint64 ms)
{
    // The backend may know the length before the file has loaded; a play asked then ends the
    // file at once. The pre-roll at LoadedMedia posts the ready in that case.
    if (ms <= 0 || prerolled || !loaded)
        return;
    postReady();
}

void MediaPlayer::postReady()
{
    if (readyPosted)
        return;
    // The backend's signals come inside its own calls: the rest waits for the event loop.
    readyPosted = true;
    const quint64 g = loadGen;
    QMetaObject::invokeMethod(this, [this, g] { becomeReady(g); }, Qt::QueuedConnection);
}

void MediaPlayer::becomeReady(quint64 forLoad)
{
    if (forLoad != loadGen || !mp || mp->duration() <= 0)
        return;
    prerolled = true;
    advanced = false;
    // A play straight after the pre-roll ends the file at once; a stop first resets the
    // pipeline so that it plays (and takes a rate and a seek) as a fresh one does.
    mp->stop();
    if (pendingSeek >= 0)
        mp->setPosition(std::min(pendingSeek, mp->duration() - 1));
    pendingSeek = -1;
    applyRate();
    if (want == Want::Playing)
        mp->play();
    const bool quiet = quietReady;
    quietReady = false;
    if (!quiet)
        emit ready();
    if (falseEndsToCome > 0 && want == Want::Playing && mp) {
        --falseEndsToCome;
        onStatus(MediaEngine::Ended);
    }
}

void MediaPlayer::applyRate()
{
    if (!mp || !prerolled || appliedRate == wantRate)
        return;
    mp->setPlaybackRate(wantRate);
    appliedRate = wantRate;
}

void MediaPlayer::post(void (MediaPlayer::*sig)(), bool ofRun)
{
    const quint64 g = ofRun ? runGen : loadGen;
    QMetaObject::invokeMethod(this, [this, g, sig, ofRun] {
        if (mp && g == (ofRun ? runGen : loadGen))
            emit(this->*sig)();
    }, Qt::QueuedConnection);
}

void MediaPlayer::play()
{
    if (!mp)
        return;
    ++runGen;
    advanced = false;
    want = Want::Playing;
    if (!prerolled)
        return;
    applyRate();
    mp->play();
}

void MediaPlayer::pause()
{
    if (!mp)
        return;
    // An end already on its way from the backend is dropped.
    ++runGen;
    want = Want::Paused;
    if (!prerolled)
        return;
    mp->pause();
    heldAt = std::max<qint64>(0, mp->position());
}

void MediaPlayer::stop()
{
    if (!mp)
        return;
    ++runGen;
    want = Want::Paused;
    pendingSeek = -1;
    if (!prerolled)
        return;
    mp->stop();
    // At the end of the file the backend is already stopped and keeps its position there.
    if (mp->position() != 0)
        mp->setPosition(0);
}

void MediaPlayer::seek(qint64 ms)
{
    if (!mp)
        return;
    ++runGen;
    advanced = false;
    ms = std::max<qint64>(0, ms);
    if (!prerolled) {
        pendingSeek = ms;
        return;
    }
    mp->setPosition(std::min(ms, mp->duration() - 1));
    heldAt = std::min(ms, mp->duration() - 1);
}

void MediaPlayer::setRate(double r)
{
    if (!std::isfinite(r) || r <= 0)
        return;
    wantRate = r;
    applyRate();
}

qint64 MediaPlayer::position() const
{
    return mp && prerolled ? std::max<qint64>(0, mp->position()) : 0;
}

qint64 MediaPlayer::duration() const { return mp && prerolled ? mp->duration() : 0; }
