/*
 * Connects the reader to the native media player through one NtvDriver. The public calls pass the
 * driver a speed and the report to send, while the driver's callbacks lead back into the same
 * public calls, to Snd at a file's end and to onError on failure. Pause state and speed are shared
 * through Snd, and the lock-screen details are put together from the settings and the file
 * ShwPlayer last loaded.
 */
#include "ast/ShwNtv.h"
#include "ast/Dta.h"
#include "ast/Pge.h"
#include "ast/ShwPlayer.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "ast/Evt.h"
#include "ast/Artwork.h"
#include "ast/NtvDriver.h"
#include "plat/Log.h"
#include "plat/Mpris.h"
#include "plat/NativePlayer.h"
#include <QFileInfo>

namespace {
// The rate last given to setSpeed, used for the lock-screen details; load, play and seek take
// Snd::speed instead.
double ownRate = 1;
// Declared ahead because onError and the driver's callbacks refer to each other.
NtvDriver& drv();

void onError(const QString& message)
{
    qCWarning(lcMedia) << "native player error:" << message;
    Snd::endMove();
    // Turned off before the delayed report, so a load made in answer to "snd_Error" already goes
    // to the in-app player.
    Snd::ntvPly = false;
    Snd::playSession = false;
    Stn::save(); // the in-app player serves from now on, also in later runs
    ShwPlayer::dropBadFile();
    drv().later(200, Snd::SND_ERROR);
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
        // No entry carries the chosen number, so the artist stays empty.
        return QString();
    }
    return Dta::value(Pge::P_Shw, {QStringLiteral("lockscreen"), QStringLiteral("artist"), Stn::lng});
}

void destroyedLater() { drv().always(200, Snd::SND_DESTROY); } // also after a later destroy or load

NtvDriver& drv()
{
    static NtvDriver d(Evt::SND_EVENT, {
        .error = onError,
        .endOfFile = [] { Snd::mp3PlayFinished(); },
        .play = [] { ShwNtv::play(); },
        .pause = [] { ShwNtv::pause(); },
        .seek = [](double ms) { ShwNtv::seek(ms); },
        .move = [](const QString& sign) {
            // Goes through ShwPlayer for the 15-second step, which comes back here as a seek while
            // the native player is in use.
            ShwPlayer::move(sign);
            drv().refreshLater(165);
        },
        .replaced = destroyedLater,
        .details = [] {
            Mpris::NowPlaying np;
            // ShwPlayer::load stores this name before it calls the driver, so the title belongs to
            // the file being loaded.
            np.title = ShwNtv::title(ShwPlayer::OflFil);
            np.artist = artist();
            np.artUrl = Artwork::url();
            return np;
        },
        .rateAfterDetails = [] { return ownRate; },
    });
    return d;
}
}

void ShwNtv::load(const QString& file)
{
    // A pause that came while continuous play waited for this verse holds it at its start.
    const bool held = Snd::waiting && Snd::held;
    // Cleared once held has been worked out: from here play and pause reach the player again.
    // moving lasts longer and is left to the callback given to the driver's load.
    Snd::waiting = false;
    Snd::held = false;
    const QString report = held ? Snd::SND_PAUSE : Snd::SND_STARTED_TO_PLAY;
    drv().load(file, Snd::speed, report, held, [] { Snd::moving = false; });
}

void ShwNtv::play() { drv().play(Snd::speed, Snd::SND_PLAY); }

void ShwNtv::pause() { drv().pause(100, Snd::SND_PAUSE); }

void ShwNtv::stop()
{
    NtvDriver& d = drv();
    NativePlayer* p = d.player();
    // With no player there is nothing to stop, and no "snd_Stop" is sent.
    if (!p)
        return;
    p->stop();
    d.stopHearing();
    // A player no longer heard at its end would hold the next file for ever: the next load
    // makes a new one.
    d.setInitialised(false);
    Snd::isPause = true;
    d.nextTurn();
    Evt::send(Evt::SND_EVENT, Snd::SND_STOP);
}

void ShwNtv::seek(double ms) { drv().seek(ms, Snd::speed, Snd::SND_PLAY); }

void ShwNtv::setSpeed(double rate)
{
    // Kept even without a player or while paused; the player itself is told just while it plays.
    ownRate = rate;
    NativePlayer* p = drv().player();
    if (!p || Snd::isPause)
        return;
    // A refused rate counts as a failed player: onError switches to in-app playback and drops the
    // file.
    if (!p->setRate(rate)) {
        onError(p->lastError());
        return;
    }
    drv().refreshLater(200);
}

void ShwNtv::destroy()
{
    NtvDriver& d = drv();
    d.release();
    d.setInitialised(false);
    d.clearCallPause();
    Snd::isPause = true;
    d.nextLife();
    // Scheduled after nextLife, which belongs to the life now ending, so that this report still
    // arrives.
    destroyedLater();
}

void ShwNtv::reset()
{
    drv().setInitialised(false);
    Snd::isPause = true;
}

double ShwNtv::duration() { return drv().durationMs(); }

double ShwNtv::position() { return drv().positionMs(); }

bool ShwNtv::initialised() { return drv().initialised(); }

NativePlayer* ShwNtv::player() { return drv().player(); }

QString ShwNtv::title(const QString& file)
{
    // Names: "ccc_vvv.mp3" for commentary and the English reading, "cccvvv.mp3" for recitation.
    const QString t = NtvDriver::verseOf(file);
    // A name without a verse gives the label alone, with no dash before it.
    return t.isEmpty() ? label() : t + QStringLiteral(" - ") + label();
}

void ShwNtv::clear()
{
    drv().clear();
    ownRate = 1;
}
