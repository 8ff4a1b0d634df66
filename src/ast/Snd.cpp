/*
 * Runs a verse session as a loop of events. start looks up the stored file and either plays it or
 * requests a download, whose saved report leads back to start. At a verse's end mp3PlayFinished
 * repeats it, stops, or sends "snd_Play_Finished", on which onSnd advances ver and starts the next
 * verse. The two listeners are added by start and removed by destroy and reset, so the loop can go
 * on between those points.
 */
#include "ast/Snd.h"
#include "ast/Dwn.h"
#include "ast/Evt.h"
#include "ast/Fil.h"
#include "ast/Int.h"
#include "ast/Ofl.h"
#include "ast/Qrn.h"
#include "ast/Sel.h"
#include "ast/ShwPlayer.h"
#include "ast/Ssn.h"
#include "ast/Stn.h"
#include "ast/Tmr.h"
#include "plat/Cfg.h"
#include "plat/Clock.h"
#include "plat/Log.h"
#include <QFileInfo>

bool Snd::ntvPly = false;
double Snd::speed = 1;
bool Snd::playSession = false;
bool Snd::isPause = true;
unsigned Snd::chp = 0;
unsigned Snd::ver = 0;
QString Snd::fil;
double Snd::plyPos = 0;
unsigned Snd::ttlPlayed = 0;
bool Snd::litmusTest = false;
bool Snd::moving = false;
bool Snd::waiting = false;
bool Snd::held = false;
QString Snd::lastDeleted;

namespace {
// The owner of the controller's two listeners on the bus.
const int listenerTag = 0;
// The address alone serves as the key under which both listeners are added and removed.
const void* const owner = &listenerTag;

void start(unsigned chapter, unsigned verse);

void onSnd()
{
    if (Evt::txt != Snd::SND_PLAY_FINISHED || Stn::plyCon != QLatin1String("Yes"))
        return;
    Snd::ver += 1;
    // A running download is left to finish. If verse 6 is being fetched when 5 ends, ver becomes 6
    // here and the saved report then matches in onDwn, which starts it.
    if (!Dwn::inProgress)
        start(Snd::chp, Snd::ver);
}

void onDwn()
{
    const bool ofSession = Dwn::chp == Snd::chp && Dwn::ver == Snd::ver && Dwn::kind == Stn::shwTyp;
    // Only the download of the verse the session waits for, of the kind in use.
    if (Evt::txt == Dwn::DWN_SAVED && ofSession)
        start(Snd::chp, Snd::ver);
    else if (Evt::txt == Dwn::DWN_ERROR && ofSession)
        Snd::endMove();
}
}

void Snd::reset()
{
    Evt::e.remove(Evt::SND_EVENT, owner);
    Evt::e.remove(Evt::DWN_EVENT, owner);
    Tmr::reset();
    ShwPlayer::reset();
    ntvPly = false;
    speed = 1;
    playSession = false;
    isPause = true;
    chp = ver = 0;
    fil.clear();
    plyPos = 0;
    ttlPlayed = 0;
    litmusTest = false;
    endMove();
    lastDeleted.clear();
}

void Snd::init()
{
    if (Cfg::nativePlayerSupported()) {
        ntvPly = true;
        speed = 1;
    }
}

bool Snd::deleteIfOld()
{
    const QDateTime session = Ssn::ssnDte(chp, ver);
    // Known by its whole path: files of other kinds share the name.
    if (fil == lastDeleted || !(session < Clock::now()) || !(Fil::getDate(fil) < session) || !Int::connected)
        return false;
    if (!Ofl::remFil(fil)) {
        // Nothing stale plays: the verse is fetched again, and the new file takes its place
        // only once it has arrived whole.
        qCWarning(lcFile) << "outdated verse file could not be removed:" << fil;
        fil = Fil::getNull();
        // fil is null here despite the false result, so start goes by fil and ignores what this
        // returns.
        return false;
    }
    qCInfo(lcFile) << "outdated verse file removed:" << fil;
    lastDeleted = fil;
    fil = Fil::getNull();
    return true;
}

void Snd::load(unsigned chapter, unsigned verse)
{
    // Done here and not in start, because onSnd and onDwn also call start and a hold made while
    // waiting must survive until the player loads the file.
    endMove();
    start(chapter, verse);
}

namespace {
void start(unsigned chapter, unsigned verse)
{
    Evt::e.add(Evt::SND_EVENT, owner, onSnd);
    Evt::e.add(Evt::DWN_EVENT, owner, onDwn);
    Snd::chp = chapter;
    Snd::ver = verse;
    Snd::plyPos = 0;
    Snd::fil = Fil::find(Snd::chp, Snd::ver);
    if (QFileInfo(Snd::fil).isFile())
        Snd::deleteIfOld();
    Evt::send(Evt::SND_EVENT, Snd::SND_LOAD);
    // Copied so that the fetch ahead goes by the verse started here, even if localPlay changes the
    // session.
    const unsigned chp = Snd::chp, ver = Snd::ver;
    if (Dwn::usable(Snd::fil)) {
        Snd::localPlay();
        if (Stn::plyCon == QLatin1String("Yes") && ver < Qrn::ttlVer(chp) && Fil::notExist(chp, ver + 1))
            Dwn::download(chp, ver + 1);
    } else if (ver <= Qrn::ttlVer(chp)) {
        // Nothing plays yet: onDwn calls start again once this verse is saved.
        Dwn::download(chp, ver);
    } else {
        // Past the chapter's end, ver returns to the last verse: 8 in a chapter of 7 becomes 7.
        Snd::ver = Qrn::ttlVer(chp);
        Snd::endMove();
        ShwPlayer::destroy();
    }
}
}

bool Snd::paused() { return waiting ? held : isPause; }

void Snd::endMove() { moving = waiting = held = false; }

void Snd::play()
{
    // While waiting, the player still has the old file, so play and pause change just the hold. A
    // repeated press changes nothing and sends no report.
    if (!waiting) {
        ShwPlayer::play();
    } else if (held) {
        held = false;
        Evt::send(Evt::SND_EVENT, SND_PLAY);
    }
}

void Snd::pause()
{
    if (!waiting) {
        ShwPlayer::pause();
    } else if (!held) {
        held = true;
        Evt::send(Evt::SND_EVENT, SND_PAUSE);
    }
}

void Snd::seek(double ms)
{
    plyPos = ms;
    ShwPlayer::seek(ms);
}

void Snd::stop(bool onlyLcl)
{
    // The state is settled before the player stops, so listeners to its reports get the right
    // answer from paused.
    endMove();
    playSession = false;
    isPause = true;
    plyPos = 0;
    ShwPlayer::stop(onlyLcl);
}

void Snd::destroy()
{
    // Listeners go first, so no report sent during the teardown can start another verse.
    Evt::e.remove(Evt::SND_EVENT, owner);
    Evt::e.remove(Evt::DWN_EVENT, owner);
    endMove();
    playSession = false;
    isPause = true;
    ShwPlayer::destroy();
    Dwn::close();
}

void Snd::mp3PlayFinished()
{
    // The count is of repeats, not of plays: with arbRpt at 2 the verse starts over at 0 and 1 and
    // moves on at 2, so it is heard three times.
    if (Stn::shwTyp == TYPE_QRY && Stn::arbRpt > ttlPlayed) {
        seek(0);
        ttlPlayed += 1;
        return;
    }
    playSession = false;
    // The session's own verse decides, whatever the reader shows meanwhile.
    const bool last = ver >= Qrn::ttlVer(chp);
    if (Stn::plyCon == QLatin1String("No")) {
        ShwPlayer::stop();
        return;
    }
    if (!last) {
        ttlPlayed = 0;
        // Set before the events below, so their listeners already find paused answering for the
        // waiting verse.
        moving = waiting = true;
        held = false;
        // The reader's selection follows along just while it shows the session's chapter.
        if (Sel::chpNum == chp)
            Sel::verNum = ver + 1;
        Evt::send(Evt::SHW_UPDATE);
        // ver still names the finished verse; onSnd raises it on receiving this.
        Evt::send(Evt::SND_EVENT, SND_PLAY_FINISHED);
        return;
    }
    ShwPlayer::stop();
    if (ntvPly)
        Evt::send(Evt::SND_EVENT, SND_RESET);
}

void Snd::localPlay() { ShwPlayer::load(fil); }

double Snd::duration() { return ShwPlayer::duration(); }

double Snd::position() { return ShwPlayer::position(); }
