/*
 * Moves the reader from verse to verse and switches how the verse is displayed. A step button
 * changes the selection in Sel and asks the reader to redraw, first loading the neighbouring
 * chapter's file when the step leaves the chapter. The mode, size and maximise buttons work on
 * settings kept in Stn and pass the change to the body once their press animation ends; car mode
 * hides them.
 */
#include "app/App.h"
#include "app/kit/HoldRepeat.h"
#include "app/shw/ftr/Ftr.h"
#include "ast/Bck.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Evt.h"
#include "ast/Ext.h"
#include "ast/Lng.h"
#include "ast/Lod.h"
#include "app/Mov.h"
#include "ast/Pge.h"
#include "ast/Pth.h"
#include "ast/Qrn.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "plat/Timer.h"
#include "plat/Tween.h"
#include "app/shw/Shw.h"
#include "app/shw/Wait.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/bdy/player/Player.h"
#include "app/shw/bdy/txtBrd/TxtBrd.h"
#include "ast/Fx.h"
#include "ast/Hlp.h"
#include "app/_screenHlp/ScreenHlp.h"

namespace shw {

namespace {
// Null when the current page is not a reader, which a delayed callback can meet after a page
// change, so callers test it.
Shw* reader() { return dynamic_cast<Shw*>(App::thsPge()); }

void setNames(unsigned chp)
{
    Sel::chpNmeFa = Qrn::chpNme(chp, Lng::FA);
    Sel::chpNmeEn = Qrn::chpNme(chp, Lng::EN);
}
}

void Ftr::bckAct()
{
    Snd::destroy();
    // Saved before the selection is unwound below, so these hold the verse being left, not the one
    // returned to.
    Ext::lstChp = Sel::chpNum;
    Ext::lstVer = Sel::verNum;
    // Back along a followed reference: the reader before this one shows where it was left.
    // With nothing on the return stack the selection stays as it is.
    if (Bck::getPrvPge() == Pge::P_Shw && !Sel::chpAry.isEmpty() && !Sel::verAry.isEmpty() && !Sel::vayAry.isEmpty()) {
        // The three lists are popped together to stay in step, and takeLast() needs a non-empty
        // list, hence the three tests above.
        Sel::chpNum = Sel::chpAry.takeLast();
        Sel::verNum = Sel::verAry.takeLast();
        Sel::setVay(Sel::vayAry.takeLast());
    }
    Mov::bck();
}

BStep::BStep(int direction, QGraphicsItem* parent)
    : Btn(parent), dir(direction), repeat(new HoldRepeat(DELAY_MS, REPEAT_MS, this))
{
    repeat->onStep = [this] { repeatStep(); };
    connect(this, &Clip::up, this, [this] {
        // held and loading are not set together: a release during the load is only noted, and
        // onLoaded() carries it out after the step.
        if (held)
            release();
        else if (loading)
            releasedWhileLoading = true;
    });
    connect(this, &Clip::drag, this, [this](QPointF p) {
        // The finger leaving the button counts as the release.
        if (!sceneBoundingRect().contains(p)) {
            if (held)
                release();
            else if (loading)
                releasedWhileLoading = true;
        }
    });
}

// True when the step would leave the chapter: in chapter 1, with 7 verses, a forward step from
// verse 7 does, one from verse 6 does not.
bool BStep::atEdge() const
{
    return dir > 0 ? Sel::verNum >= Qrn::ttlVer(Sel::chpNum) : Sel::verNum <= 1;
}

void BStep::touched(QPointF)
{
    if (held || loading)
        return;
    setTintColor(Col::toColor(Col::GS_Zersh_M));
    Tween::play(Tween::to(this, "tint", 0.7, 125), this);
    releasedWhileLoading = false;
    if (!atEdge()) {
        firstStep();
        return;
    }
    // The neighbouring chapter's file comes first.
    loading = true;
    const unsigned next = dir > 0 ? (Sel::chpNum >= Qrn::CHAPTERS ? 1 : Sel::chpNum + 1) : (Sel::chpNum <= 1 ? Qrn::CHAPTERS : Sel::chpNum - 1);
    // The listener is in place before the load starts, so the event is not missed if the file is
    // ready at once. The selection stays on the old chapter until firstStep().
    Evt::e.add(Evt::LOD_EVENT, this, [this] { onLoaded(); });
    Lod::load(Shw::chpFileName(next));
}

void BStep::onLoaded()
{
    // Removed at once, because a load started elsewhere raises the same event and must not land
    // here.
    Evt::e.remove(Evt::LOD_EVENT, this);
    if (!loading)
        return;
    loading = false;
    // The new file is swapped in before firstStep() moves the selection, so the redraw that
    // follows finds the verse among its own chapter's entries.
    Shw::chpFile() = Lod::txtData.split(QLatin1Char('@'));
    firstStep();
    if (releasedWhileLoading)
        release();
}

// Inside the chapter the step redraws right away. Across chapters only the selection and names
// change here, and the redraw comes with the first repeat or with release(). Forward from 114:6
// gives 1:1, backward from 1:1 gives 114:6.
void BStep::firstStep()
{
    Snd::destroy();
    Shw* s = reader();
    const unsigned count = Qrn::ttlVer(Sel::chpNum);
    if (dir > 0) {
        if (Sel::verNum < count) {
            ++Sel::verNum;
            if (s)
                s->update(true);
        } else {
            Sel::chpNum = Sel::chpNum >= Qrn::CHAPTERS ? 1 : Sel::chpNum + 1;
            Sel::verNum = 1;
            setNames(Sel::chpNum);
        }
    } else {
        if (Sel::verNum > 1) {
            --Sel::verNum;
            if (s)
                s->update(false);
        } else {
            Sel::chpNum = Sel::chpNum <= 1 ? Qrn::CHAPTERS : Sel::chpNum - 1;
            // Read after chpNum has changed, so this is the last verse of the chapter just
            // entered.
            Sel::verNum = Qrn::ttlVer(Sel::chpNum);
            setNames(Sel::chpNum);
        }
    }
    held = true;
    repeat->start();
}

// Stays inside the chapter: at its first or last verse further repeats do nothing, and crossing
// takes a new touch, because only touched() loads a file.
void BStep::repeatStep()
{
    if (!held)
        return;
    const unsigned count = Qrn::ttlVer(Sel::chpNum);
    bool moved = false;
    if (dir > 0 && Sel::verNum < count) {
        ++Sel::verNum;
        moved = true;
    } else if (dir < 0 && Sel::verNum > 1) {
        --Sel::verNum;
        moved = true;
    }
    if (moved)
        if (Shw* s = reader())
            s->update(false);
}

void BStep::release()
{
    Tween::play(Tween::to(this, "tint", 0.0, 125), this);
    repeat->stop();
    held = false;
    if (Shw* s = reader())
        s->update(true);
}

void BStep::press()
{
    touched(QPointF());
    // 250 ms is shorter than DELAY_MS (500), so the hold ends before the first repeat and exactly
    // one step is made.
    Timer::singleShot(250, this, [this] {
        if (held)
            release();
        else if (loading)
            releasedWhileLoading = true;
    });
}

// Ends a hold or a load without release(), so no redraw follows; with the flags cleared, a pending
// timer of press() does nothing either.
void BStep::deactivate()
{
    Btn::deactivate();
    repeat->stop();
    held = false;
    loading = false;
    Evt::e.remove(Evt::LOD_EVENT, this);
}

// ---- the display controls

bool BDisp::carOn() const { return Stn::carMod == QLatin1String("On"); }

void BDisp::update(bool)
{
    if (carOn()) {
        Btn::deactivate();
        Fx::popOut(this);
    } else {
        Fx::popIn(this, 1, 1);
        if (!locked())
            Btn::activate();
    }
}

void BDisp::activate()
{
    if (!carOn() && !locked())
        Btn::activate();
}

BLng::BLng(QGraphicsItem* parent) : BDisp(parent)
{
    // The frames have no labels and are reached by number, so their order must match frameOf(): 1,
    // 2 and 5 for Persian, 3 and 4 for English.
    for (int f = 1; f <= 5; ++f)
        addFrame(QString(), QStringLiteral("shw_bLng%1").arg(f));
    connect(this, &Clip::up, this, [this] {
        if (holding)
            released();
    });
    // Sliding off the button does not cancel: the mode changes just as on a normal release.
    connect(this, &Clip::drag, this, [this](QPointF p) {
        if (holding && !sceneBoundingRect().contains(p))
            released();
    });
}

int BLng::frameOf(const QString& mode, const QString& lng)
{
    if (lng == Lng::FA)
        return mode == Lng::ARFA ? 2 : mode == Lng::AR ? 5 : 1;
    return mode == Lng::AR ? 4 : 3;
}

QString BLng::nextMode(const QString& mode, const QString& lng)
{
    if (lng == Lng::FA)
        return mode == Lng::AR ? Lng::ARFA : mode == Lng::ARFA ? Lng::FA : Lng::AR;
    return mode == Lng::AR ? Lng::FA : Lng::AR;
}

void BLng::setIcon() { gotoAndStop(frameOf(Stn::shwLng, Stn::lng)); }

void BLng::init()
{
    Btn::init();
    setVisible(!carOn());
    setIcon();
}

void BLng::touched(QPointF)
{
    Shw* s = reader();
    if (Stn::shwLng == Lng::AR && !Stn::shwMax && !Hlp::isSeen(ScreenHlp::SHW_DblTap_Tr) && s)
        (new ScreenHlp())->show(s, ScreenHlp::SHW_DblTap_Tr);
    if (s)
        s->bdy->wait->show();
    holding = true;
}

void BLng::released()
{
    // Cleared first, so that lifting the finger after sliding off does not advance the mode a
    // second time.
    holding = false;
    Fx::press(this, [this] {
        Shw* s = reader();
        if (s)
            s->bdy->wait->hide();
        Stn::shwLng = nextMode(Stn::shwLng, Stn::lng);
        setIcon();
        if (s)
            s->bdy->txtBrd->update();
    });
}

void BLng::deactivate()
{
    BDisp::deactivate();
    holding = false;
}

BSiz::BSiz(QGraphicsItem* parent) : BDisp(parent)
{
    for (int n = 1; n <= 5; ++n)
        addFrame(QStringLiteral("S%1").arg(n), QStringLiteral("shw_bSiz%1").arg(n));
}

void BSiz::init()
{
    Btn::init();
    setVisible(!carOn());
    setIcn();
}

void BSiz::setIcn() { gotoAndStop(Stn::fntSiz); }

// With *up true, S3 gives S4, then S5; there the direction turns and S4, S3 follow. A code without
// a readable number counts as 0 and gives S2.
QString BSiz::step(const QString& code, bool* up)
{
    const int n = code.mid(1).toInt();
    int next = n;
    if (n <= 1) {
        next = 2;
        *up = true;
    } else if (n >= 5) {
        next = 4;
        *up = false;
    } else {
        next = *up ? n + 1 : n - 1;
    }
    return QStringLiteral("S%1").arg(next);
}

void BSiz::touched(QPointF)
{
    Stn::fntSiz = step(Stn::fntSiz, &goUp);
    // Derived from the code, so both change together. Being set at the touch, they let a quick
    // second touch step on from the new size.
    Stn::fntSizDgt = Stn::sizeOf(Stn::fntSiz);
    Fx::press(this, [this] {
        if (Shw* s = reader())
            s->bdy->txtBrd->update();
        setIcn();
    });
}

BMax::BMax(QGraphicsItem* parent) : BDisp(parent)
{
    addFrame(QStringLiteral("maxMin"), QStringLiteral("shw_bMax"));
    addFrame(QStringLiteral("minMax"), QStringLiteral("shw_bMin"));
}

void BMax::init()
{
    Btn::init();
    setVisible(!carOn());
    gotoAndStop(Stn::shwMax ? QStringLiteral("minMax") : QStringLiteral("maxMin"));
}

void BMax::update(bool withBody)
{
    BDisp::update(withBody);
    gotoAndStop(Stn::shwMax ? QStringLiteral("minMax") : QStringLiteral("maxMin"));
}

void BMax::btnOn()
{
    // The lock has to go first, since BDisp::activate() does nothing while locked() is true.
    lock = false;
    BDisp::activate();
}

void BMax::touched(QPointF)
{
    // Deafness alone would not last: an update() or activate() during the animation would make the
    // button listen again, and the lock stops that.
    lock = true;
    Btn::deactivate();
    Fx::press(this, [this] {
        Shw* s = reader();
        if (!s)
            return;
        if (Stn::shwMax) {
            gotoAndStop(QStringLiteral("maxMin"));
            s->bdy->setMax(false);
            s->bdy->player->activate();
        } else {
            gotoAndStop(QStringLiteral("minMax"));
            s->bdy->setMax(true);
            s->bdy->player->deactivate();
        }
    });
}

// ---- the footer

Ftr::Ftr(QGraphicsItem* parent) : kit::Ftr(parent)
{
    bSiz = new BSiz(this);
    bPrv = new BPrv(this);
    bLng = new BLng(this);
    bBck = back(this, kit::BBck::Look::Reader);
    bBck->onAct = [] { bckAct(); };
    bMax = new BMax(this);
    bNxt = new BNxt(this);
    // Rows run with the reading direction: the next verse lies the way the text goes.
    row({{bBck, 350}, {bNxt, 550}, {bPrv, 150}, {bLng, 250}, {bSiz, 50}, {bMax, 450}});
}

void Ftr::init()
{
    // The art name ends in the language code, so it is chosen at init and not in the constructor.
    bPrv->setArt(QStringLiteral("shw_bPrv_") + Stn::lng);
    bNxt->setArt(QStringLiteral("shw_bNxt_") + Stn::lng);
    kit::Ftr::init();
}

// The mode and size buttons are left out; the header's car button refreshes them directly.
void Ftr::update(bool) { bMax->update(); }

}
