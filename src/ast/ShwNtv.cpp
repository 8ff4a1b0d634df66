#include "ast/ShwNtv.h"
#include "ast/Dta.h"
#include "ast/Pge.h"
#include "ast/ShwPlayer.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "ast/Evt.h"
#include "plat/Log.h"
#include "plat/Mpris.h"
#include "plat/NativePlayer.h"
#include "plat/Timer.h"
#include <QFileInfo>
#include <QPointer>

namespace {
QPointer<NativePlayer> ply;
bool ready = false;     // initialised: from the making of a player until its end, a destroy or a reset
double ownRate = 1;
quint64 life = 0;       // counts destroys: a report of an earlier life is not sent
quint64 turn = 0;       // counts plays and pauses: an earlier play or pause report is not sent
bool callPaused = false; // the pause was the interruption's
QObject* anchor = nullptr;

QObject* ctx()
{
    if (!anchor)
        anchor = new QObject();
    return anchor;
}

void later(int ms, const QString& payload, bool isTurn = false)
{
    const quint64 l = life, t = turn;
    Timer::singleShot(ms, ctx(), [=] {
        if (l != life || (isTurn && t != turn))
            return;
        Evt::send(Evt::SND_EVENT, payload);
    });
}

void destroyedLater()
{
    // Always sent, also after a later destroy or load.
    Timer::singleShot(200, ctx(), [] { Evt::send(Evt::SND_EVENT, Snd::SND_DESTROY); });
}

void onError(const QString& message)
{
    qCWarning(lcMedia) << "native player error:" << message;
    Snd::ntvPly = false;
    Snd::playSession = false;
    Stn::save(); // the in-app player serves from now on, also in later runs
    ShwPlayer::dropBadFile();
    later(200, Snd::SND_ERROR);
}

QString label()
{
    QString el;
    if (Stn::shwTyp == Snd::TYPE_TAF)
        el = QStringLiteral("btnTaf");
    else if (Stn::shwTyp == Snd::TYPE_QRY)
        el = QStringLiteral("btnQry");
    else
        el = QStringLiteral("btnVer");
    return Dta::value(Pge::P_Shw, {QStringLiteral("sndSel"), QStringLiteral("short"), el, Stn::lng});
}

QString artist()
{
    if (Stn::shwTyp == Snd::TYPE_QRY) {
        for (const Xml& q : Dta::qryDta.children(QStringLiteral("qry")))
            if (q.attr(QStringLiteral("num")) == QString::number(Stn::qryNum))
                return q.child(QStringLiteral("name")).child(Stn::lng).text();
        return QString();
    }
    return Dta::value(Pge::P_Shw, {QStringLiteral("lockscreen"), QStringLiteral("artist"), Stn::lng});
}

void refresh()
{
    Mpris* m = Mpris::instance();
    if (!ply || !ply->isLoaded() || !m) {
        qCInfo(lcMedia) << "setNowPlayingInfo ERR: " << "no player";
        return;
    }
    Mpris::NowPlaying np;
    np.title = ShwNtv::title(ShwPlayer::OflFil);
    np.artist = artist();
    np.currentTime = ply->position();
    np.duration = ply->duration();
    if (!m->setNowPlaying(np))
        qCInfo(lcMedia) << "setNowPlayingInfo ERR: " << "not published";
    if (ply->options().playbackRate)
        ply->setRate(ownRate);
}

void refreshLater(int ms) { Timer::singleShot(ms, ctx(), [] { refresh(); }); }

void subscribe()
{
    Mpris* m = Mpris::instance();
    if (!m)
        return;
    QObject* o = ctx();
    m->subscribe(Mpris::Command::Position, o, [](double s) { ShwNtv::seek(s * 1000); });
    m->subscribe(Mpris::Command::Pause, o, [](double) { ShwNtv::pause(); });
    m->subscribe(Mpris::Command::Play, o, [](double) { ShwNtv::play(); });
    m->subscribe(Mpris::Command::SkipForward, o, [](double) {
        if (!ply)
            return;
        ShwPlayer::move(QStringLiteral(">"));
        refreshLater(165);
    });
    m->subscribe(Mpris::Command::SkipBackward, o, [](double) {
        if (!ply)
            return;
        ShwPlayer::move(QStringLiteral("<"));
        refreshLater(165);
    });
    if (!m->beginReceivingRemoteControlEvents())
        qCInfo(lcMedia) << "listenForRemoteCommandEvents ERR: " << "no session bus";
}

void release()
{
    if (!ply)
        return;
    NativePlayer* p = ply;
    ply = nullptr;
    QObject::disconnect(p, nullptr, nullptr, nullptr);
    p->destroy();
    p->deleteLater(); // it may be the one reporting now
}

void makePlayer()
{
    if (ready)
        return;
    if (ply) {
        release();
        destroyedLater();
    }
    NativePlayer::Options o;
    o.backgroundAudio = true;
    o.playbackRate = true;
    NativePlayer* p = new NativePlayer(o, ctx());
    ply = p;
    QObject::connect(p, &NativePlayer::error, ctx(), [p](const QString& msg) {
        if (p == ply)
            onError(msg);
    });
    QObject::connect(p, &NativePlayer::endOfFile, ctx(), [p] {
        if (p != ply)
            return;
        ready = false;
        Snd::isPause = true;
        Snd::mp3PlayFinished();
    });
    QObject::connect(p, &NativePlayer::interruptionBegan, ctx(), [p] {
        if (p != ply || Snd::isPause)
            return;
        ShwNtv::pause();
        callPaused = true;
    });
    QObject::connect(p, &NativePlayer::interruptionEnded, ctx(), [p] {
        // Only a pause that the call made is undone.
        if (p == ply && callPaused)
            ShwNtv::play();
        callPaused = false;
    });
    Timer::singleShot(500, ctx(), [] { subscribe(); });
    ready = true;
}
}

void ShwNtv::load(const QString& file)
{
    makePlayer();
    callPaused = false;
    NativePlayer* p = ply;
    if (!p->load(QFileInfo(file).absoluteFilePath()) || !p->play() || !p->setRate(Snd::speed)) {
        onError(p->lastError());
        return;
    }
    Snd::isPause = false;
    Snd::playSession = true;
    ++turn;
    later(200, Snd::SND_STARTED_TO_PLAY);
    refreshLater(550);
}

void ShwNtv::play()
{
    if (!ply || !Snd::isPause)
        return;
    callPaused = false;
    if (!ply->play() || !ply->seek(Snd::plyPos) || !ply->setRate(Snd::speed)) {
        onError(ply->lastError());
        return;
    }
    Snd::isPause = false;
    ++turn;
    later(200, Snd::SND_PLAY, true);
    refreshLater(250);
}

void ShwNtv::pause()
{
    if (!ply || Snd::isPause)
        return;
    callPaused = false;
    ply->pause();
    Snd::plyPos = ply->position();
    Snd::isPause = true;
    ++turn;
    later(100, Snd::SND_PAUSE, true);
}

void ShwNtv::stop()
{
    if (!ply)
        return;
    ply->stop();
    QObject::disconnect(ply, &NativePlayer::endOfFile, nullptr, nullptr);
    QObject::disconnect(ply, &NativePlayer::interruptionBegan, nullptr, nullptr);
    QObject::disconnect(ply, &NativePlayer::interruptionEnded, nullptr, nullptr);
    // A player no longer heard at its end would hold the next file for ever: the next load
    // makes a new one.
    ready = false;
    Snd::isPause = true;
    ++turn;
    Evt::send(Evt::SND_EVENT, Snd::SND_STOP);
}

void ShwNtv::seek(double ms)
{
    if (!ply)
        return;
    Snd::plyPos = ms / 1000;
    Snd::isPause = true;
    play();
}

void ShwNtv::setSpeed(double rate)
{
    ownRate = rate;
    if (!ply || Snd::isPause)
        return;
    if (!ply->setRate(rate)) {
        onError(ply->lastError());
        return;
    }
    refreshLater(200);
}

void ShwNtv::destroy()
{
    release();
    ready = false;
    callPaused = false;
    Snd::isPause = true;
    ++life;
    destroyedLater();
}

void ShwNtv::reset()
{
    ready = false;
    Snd::isPause = true;
}

double ShwNtv::duration() { return ply ? ply->duration() * 1000 : 0; }

double ShwNtv::position() { return ply ? ply->position() * 1000 : 0; }

bool ShwNtv::initialised() { return ready; }

NativePlayer* ShwNtv::player() { return ply; }

QString ShwNtv::title(const QString& file)
{
    // Names: "ccc_vvv.mp3" for commentary and the English reading, "cccvvv.mp3" for recitation.
    const QString n = QFileInfo(file).fileName();
    bool okC = false, okV = false;
    const unsigned c = n.left(3).toUInt(&okC);
    const unsigned v = (n.size() > 3 && n.at(3) == '_' ? n.mid(4, 3) : n.mid(3, 3)).toUInt(&okV);
    if (!okC || !okV)
        return label();
    return QStringLiteral("%1:%2 - %3").arg(c).arg(v).arg(label());
}

void ShwNtv::clear()
{
    release();
    delete anchor; // every delayed step still to come goes with it
    anchor = nullptr;
    ply = nullptr;
    ready = false;
    ownRate = 1;
    callPaused = false;
    ++life;
}
