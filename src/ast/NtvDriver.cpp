/*
 * Drives one native player and reports its state on the bus after short delays. load makes or
 * reuses the player, while play, pause and seek act on it through Snd::isPause and Snd::plyPos.
 * Each delayed step is a timer tied to one anchor object, so deleting the anchor cancels them
 * together. Two counters filter the rest: life drops reports from before a destroy, turn drops
 * those overtaken by a newer play or pause. Remote commands and interruptions go out through the
 * hooks, not straight to the driver's own methods.
 */
#include "ast/NtvDriver.h"
#include "ast/Evt.h"
#include "ast/Snd.h"
#include "plat/Log.h"
#include "plat/NativePlayer.h"
#include "plat/Timer.h"
#include <QFileInfo>
#include <QObject>
#include <utility>

NtvDriver::NtvDriver(QString event, Hooks hooks) : ev(std::move(event)), h(std::move(hooks)) {}

QObject* NtvDriver::ctx()
{
    if (!anchor)
        anchor = new QObject();
    return anchor;
}

void NtvDriver::later(int ms, const QString& payload, bool isTurn, std::function<void()> due)
{
    // Both counters are copied now and compared when the timer fires, so a caller must raise turn
    // before calling this. Example: play makes turn 5, a pause 50 ms later makes it 6, and the
    // play report due at 200 ms finds 5 against 6 and is dropped.
    const quint64 l = life, t = turn;
    Timer::singleShot(ms, ctx(), [this, l, t, isTurn, payload, due = std::move(due)] {
        if (l != life)
            return;
        if (due)
            due();
        if (isTurn && t != turn)
            return;
        Evt::send(ev, payload);
    });
}

void NtvDriver::always(int ms, const QString& payload)
{
    // No counter is checked, but clear() still cancels it along with the anchor.
    Timer::singleShot(ms, ctx(), [this, payload] { Evt::send(ev, payload); });
}

void NtvDriver::refresh()
{
    Mpris* m = Mpris::instance();
    if (!ply || !ply->isLoaded() || !m) {
        if (h.trace)
            qCInfo(lcMedia) << "setNowPlayingInfo ERR: " << "no player";
        return;
    }
    Mpris::NowPlaying np = h.details();
    np.currentTime = ply->position();
    np.duration = ply->duration();
    if (!m->setNowPlaying(np) && h.trace)
        qCInfo(lcMedia) << "setNowPlayingInfo ERR: " << "not published";
    if (h.rateAfterDetails && ply->options().playbackRate)
        ply->setRate(h.rateAfterDetails());
}

void NtvDriver::refreshLater(int ms)
{
    Timer::singleShot(ms, ctx(), [this] { refresh(); });
}

void NtvDriver::load(const QString& file, double rate, const QString& payload, bool held, std::function<void()> due)
{
    make();
    callPaused = false;
    NativePlayer* p = ply;
    // The steps stop at the first that fails, and the error hook gets that failure. A held load
    // skips play() but still sets the rate.
    if (!p->load(QFileInfo(file).absoluteFilePath()) || (!held && !p->play()) || !p->setRate(rate)) {
        h.error(p->lastError());
        return;
    }
    Snd::isPause = held;
    Snd::playSession = true;
    ++turn;
    // A pause or play within the delay reports the state that holds; this report would
    // contradict it.
    later(200, payload, true, std::move(due));
    refreshLater(550);
}

void NtvDriver::play(double rate, const QString& payload)
{
    NativePlayer* p = ply;
    // Only a paused player starts; a second play would otherwise raise turn and report twice.
    if (!p || !Snd::isPause)
        return;
    callPaused = false;
    if (!p->play() || !p->seek(Snd::plyPos) || !p->setRate(rate)) {
        h.error(p->lastError());
        return;
    }
    Snd::isPause = false;
    ++turn;
    later(200, payload, true);
    refreshLater(250);
}

void NtvDriver::pause(int ms, const QString& payload)
{
    NativePlayer* p = ply;
    if (!p || Snd::isPause)
        return;
    callPaused = false;
    p->pause();
    // Kept for the next play, which seeks back to this position.
    Snd::plyPos = p->position();
    Snd::isPause = true;
    ++turn;
    later(ms, payload, true);
}

void NtvDriver::seek(double ms, double rate, const QString& payload)
{
    if (!ply)
        return;
    // With this driver Snd::plyPos is in seconds, with LclDriver in milliseconds: 2500 ms is
    // stored as 2.5.
    Snd::plyPos = ms / 1000;
    // play() returns early unless paused, so a seek during playback needs this too.
    Snd::isPause = true;
    play(rate, payload);
}

double NtvDriver::durationMs() const { return ply ? ply->duration() * 1000 : 0; }

double NtvDriver::positionMs() const { return ply ? ply->position() * 1000 : 0; }

void NtvDriver::subscribe()
{
    Mpris* m = Mpris::instance();
    if (!m)
        return;
    QObject* o = ctx();
    // The reader's and the package screen's drivers both listen; a command goes to the one
    // whose player came last, so that one never acts on the other's playback.
    m->subscribe(Mpris::Command::Position, o, [this](double s) {
        if (active == this)
            h.seek(s * 1000);
    });
    m->subscribe(Mpris::Command::Pause, o, [this](double) {
        if (active == this)
            h.pause();
    });
    m->subscribe(Mpris::Command::Play, o, [this](double) {
        if (active == this)
            h.play();
    });
    m->subscribe(Mpris::Command::SkipForward, o, [this](double) {
        if (active == this && ply)
            h.move(QStringLiteral(">"));
    });
    m->subscribe(Mpris::Command::SkipBackward, o, [this](double) {
        if (active == this && ply)
            h.move(QStringLiteral("<"));
    });
    if (!m->beginReceivingRemoteControlEvents() && h.trace)
        qCInfo(lcMedia) << "listenForRemoteCommandEvents ERR: " << "no session bus";
}

void NtvDriver::release()
{
    if (!ply)
        return;
    NativePlayer* p = ply;
    // Cleared before the teardown, so the handlers' tests against ply reject anything the old
    // player still reports.
    ply = nullptr;
    QObject::disconnect(p, nullptr, nullptr, nullptr);
    p->destroy();
    p->deleteLater(); // it may be the one reporting now
}

void NtvDriver::stopHearing()
{
    if (!ply)
        return;
    QObject::disconnect(ply, &NativePlayer::endOfFile, nullptr, nullptr);
    QObject::disconnect(ply, &NativePlayer::interruptionBegan, nullptr, nullptr);
    QObject::disconnect(ply, &NativePlayer::interruptionEnded, nullptr, nullptr);
}

void NtvDriver::make()
{
    // Set even when the player is reused, so the remote commands follow the latest load.
    active = this;
    if (ready)
        return;
    // A player that reached its end stays here with ready false until the next make() replaces it.
    if (ply) {
        release();
        if (h.replaced)
            h.replaced();
    }
    NativePlayer::Options o;
    o.backgroundAudio = true;
    o.playbackRate = true;
    NativePlayer* p = new NativePlayer(o, ctx());
    ply = p;
    QObject::connect(p, &NativePlayer::error, ctx(), [this, p](const QString& msg) {
        if (p == ply)
            h.error(msg);
    });
    QObject::connect(p, &NativePlayer::endOfFile, ctx(), [this, p] {
        if (p != ply)
            return;
        ready = false;
        Snd::isPause = true;
        h.endOfFile();
    });
    QObject::connect(p, &NativePlayer::interruptionBegan, ctx(), [this, p] {
        // A sound the user had already paused is left out, so the end of the call doesn't start
        // it.
        if (p != ply || Snd::isPause)
            return;
        h.pause();
        // pause() clears this flag, so it has to be set after the hook has run.
        callPaused = true;
    });
    QObject::connect(p, &NativePlayer::interruptionEnded, ctx(), [this, p] {
        // Only a pause that the call made is undone.
        if (p == ply && callPaused)
            h.play();
        callPaused = false;
    });
    Timer::singleShot(500, ctx(), [this] { subscribe(); });
    ready = true;
}

void NtvDriver::clear()
{
    release();
    delete anchor; // every delayed step still to come goes with it
    anchor = nullptr;
    ply = nullptr;
    ready = false;
    callPaused = false;
    // The counter only grows, never returns to 0, so a number from before the clear can't match
    // again.
    ++life;
    if (active == this)
        active = nullptr;
}

QString NtvDriver::verseOf(const QString& file)
{
    const QString n = QFileInfo(file).fileName();
    // "002_255.mp3" and "002255.mp3" both give "2:255": the number conversion drops the zeros.
    // "0023.mp3" gives an empty text, as "3.m" is no number.
    bool okC = false, okV = false;
    const unsigned c = n.left(3).toUInt(&okC);
    const unsigned v = (n.size() > 3 && n.at(3) == '_' ? n.mid(4, 3) : n.mid(3, 3)).toUInt(&okV);
    if (!okC || !okV)
        return QString();
    return QStringLiteral("%1:%2").arg(c).arg(v);
}
