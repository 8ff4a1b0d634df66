/*
 * Drives the shared PkgPlayer for one file and shows its state. The buttons only send commands;
 * Play and Pause change places when report() receives the matching event. A timer moves the bar's
 * fill between those reports. open() starts listening and close() or deactivate() ends it, with
 * the opened flag turning away late calls. The owner learns of a stop, a failure or the finished
 * fade-out through the three callbacks.
 */
#include "app/pkgShw/Player.h"
#include "app/App.h"
#include "app/Btn.h"
#include "ast/Anm.h"
#include "ast/Evt.h"
#include "ast/Ofl.h"
#include "ast/PkgPlayer.h"
#include "ast/Snd.h"
#include "plat/Timer.h"
#include "plat/Tween.h"
#include <QFileInfo>
#include <cmath>

namespace pkgShw {

namespace {
Btn* button(QGraphicsItem* parent, const QString& art, qreal x)
{
    auto* b = new Btn(parent);
    b->setArt(art);
    b->setPos(x, 0);
    return b;
}
}

Player::Player(QGraphicsItem* parent) : Prt(parent)
{
    setArt(QStringLiteral("pkgShw_player"));
    bPly = button(this, QStringLiteral("shw_playerPly"), -250);
    bPus = button(this, QStringLiteral("shw_playerPus"), -250);
    bBck15 = button(this, QStringLiteral("shw_bPrv_en"), -190);
    bFwd15 = button(this, QStringLiteral("shw_bNxt_en"), 220);
    bStp = button(this, QStringLiteral("pkgShw_bStp"), 265);
    for (Btn* b : {bBck15, bFwd15})
        b->setScaleXY(0.6);
    bar = new Clip(this);
    bar->setArt(QStringLiteral("pkgShw_bar"));
    bar->setPos(-150, 0);
    sld = new Clip(bar);
    sld->setArt(QStringLiteral("pkgShw_sld"));
    // Presses pass through the fill to the bar beneath, so a touch on the filled part seeks too.
    sld->setAcceptedMouseButtons(Qt::NoButton);
    sld->setScaleX(0);
    tick = new Timer(this);
    tick->setInterval(1000);
    connect(tick, &Timer::timeout, this, [this] { refresh(); });
    bPly->onAct = [] { PkgPlayer::play(); };
    bPus->onAct = [] { PkgPlayer::pause(); };
    bBck15->onAct = [] { PkgPlayer::move(QStringLiteral("<")); };
    bFwd15->onAct = [] { PkgPlayer::move(QStringLiteral(">")); };
    bStp->onAct = [this] {
        // Set before stop(), so a destroy report sent during that call is not taken for a failure.
        stopping = true;
        PkgPlayer::stop();
        if (onStop)
            onStop();
    };
    connect(bar, &Clip::down, this, [this](QPointF scenePos) {
        // The running timer doubles as the sign that the bar is on; while paused, a press does not
        // seek.
        if (tick->isActive())
            seekAt(bar->mapFromScene(scenePos).x());
    });
    for (Btn* b : {bPly, bPus, bStp, bBck15, bFwd15})
        b->init();
    setVisible(false);
}

qreal Player::fillWidth() const { return sld->scaleX() * BAR_W; }

void Player::setPosition(double p)
{
    // A duration of 0 makes refresh() pass infinity or NaN, which leaves the fill as it is.
    if (!std::isfinite(p) || p < 0 || p > BAR_W)
        return;
    Tween::stopAllOf(sld);
    // The scale is the share of the bar in whole units: 75.8 becomes 75 / 300 = 0.25. At 750 ms
    // the move ends before the next tick a second later.
    Tween::play(Tween::to(sld, "scaleX", std::floor(p) / BAR_W, 750), sld);
}

void Player::refresh()
{
    if (!App::isActive)
        return;
    // At 30 of 120 the fill goes to 300 * 30 / 120 = 75 units.
    setPosition(BAR_W * PkgPlayer::position() / PkgPlayer::duration());
}

void Player::seekAt(qreal x)
{
    // The share is cut to thousandths: x = 100 gives 0.333, and x = 150 gives 0.5. Touches beyond
    // either end are dropped, not moved to the edge.
    const double f = std::floor(x * 1000 / BAR_W) / 1000;
    if (f < 0 || f > 1)
        return;
    setPosition(BAR_W * f);
    PkgPlayer::seek(f * PkgPlayer::duration());
}

void Player::barOn(bool on)
{
    if (on) {
        bar->setTouch(true);
        tick->start();
    } else {
        bar->setTouch(false);
        tick->stop();
    }
}

void Player::open(const QString& file)
{
    if (opened)
        return;
    opened = true;
    stopping = false;
    Tween::stopAllOf(sld);
    sld->setScaleX(0);
    bPly->setVisible(false);
    bPly->deactivate();
    bPus->setVisible(true);
    // A session already playing shows its place at once instead of after the first tick.
    if (Snd::playSession)
        refresh();
    barOn(true);
    for (Btn* b : {bPus, bStp, bBck15, bFwd15})
        b->activate();
    Evt::e.add(Evt::PKG_PLAYER_EVENT, this, [this] { report(); });
    setVisible(true);
    setOpacity(0);
    PkgPlayer::OflFil = file;
    Tween::play(Tween::to(this, "alpha", 1.0, Anm::ms(1)), this, [this, file] {
        // The player may have been closed during the fade-in; loading then would start sound with
        // nothing on screen to stop it.
        if (!opened)
            return;
        if (!QFileInfo(file).isFile()) {
            if (onFailed)
                onFailed(QStringLiteral("gone"));
            return;
        }
        PkgPlayer::load();
    });
}

void Player::report()
{
    if (!opened)
        return;
    const QString p = Evt::txt;
    if (p == PkgPlayer::AUD_PLAY) {
        bPly->setVisible(false);
        bPly->deactivate();
        bPus->setVisible(true);
        bPus->activate();
        barOn(true);
    } else if (p == PkgPlayer::AUD_PAUSE) {
        bPly->setVisible(true);
        bPly->activate();
        bPus->setVisible(false);
        bPus->deactivate();
        barOn(false);
    } else if (p == PkgPlayer::AUD_DESTROY) {
        // Not asked for and not the end of the file (which clears the selection): the
        // in-app player could not read it.
        const bool failed = !stopping && Ofl::sel != 0;
        // onFailed has the owner close the player; without that callback it closes itself.
        if (failed && onFailed)
            onFailed(QStringLiteral("read"));
        else
            close();
    } else if (p == PkgPlayer::AUD_ERROR) {
        // The native player failed; the in-app player serves from now on.
        if (onFailed)
            onFailed(QStringLiteral("native"));
    }
}

void Player::close()
{
    if (!opened)
        return;
    // Cleared before the fade, so further reports and a second close() do nothing while it runs.
    opened = false;
    barOn(false);
    for (Btn* b : {bPly, bPus, bStp, bBck15, bFwd15})
        b->deactivate();
    Evt::e.remove(Evt::PKG_PLAYER_EVENT, this);
    // A fade-in still under way is cut off, and with it the loading at its end.
    Tween::stopAllOf(this);
    setOpacity(1);
    Tween::play(Tween::to(this, "alpha", 0.0, Anm::ms(1)), this, [this] {
        setVisible(false);
        if (onClosed)
            onClosed();
    });
}

// Unlike close(), this neither fades nor calls onClosed, and it may be called when nothing is
// open.
void Player::deactivate()
{
    barOn(false);
    for (Btn* b : {bPly, bPus, bStp, bBck15, bFwd15})
        b->deactivate();
    Evt::e.remove(Evt::PKG_PLAYER_EVENT, this);
    opened = false;
}

}
