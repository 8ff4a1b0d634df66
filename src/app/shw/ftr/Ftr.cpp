#include "Ftr.h"
#include "Bck.h"
#include "Col.h"
#include "Dta.h"
#include "Evt.h"
#include "Ext.h"
#include "Lng.h"
#include "Lod.h"
#include "Mov.h"
#include "Pge.h"
#include "Pth.h"
#include "Qrn.h"
#include "Sel.h"
#include "Snd.h"
#include "Stn.h"
#include "Timer.h"
#include "Tween.h"
#include "../Shw.h"

namespace shw {

namespace {
Shw* reader() { return dynamic_cast<Shw*>(Pth::thsPge()); }

void setNames(unsigned chp)
{
    const QList<Xml> chps = Dta::qrnChp.children(QStringLiteral("chp"));
    const int i = int(chp) - 1;
    if (i >= 0 && i < chps.size()) {
        Sel::chpNmeFa = chps[i].child(QStringLiteral("fa")).text();
        Sel::chpNmeEn = chps[i].child(QStringLiteral("en")).text();
    }
}
}

BBck::BBck(QGraphicsItem* parent) : Btn(parent) {}

void BBck::act()
{
    Snd::destroy();
    Ext::lstChp = Sel::chpNum;
    Ext::lstVer = Sel::verNum;
    // Back along a followed reference: the reader before this one shows where it was left.
    // With nothing on the return stack the selection stays as it is.
    if (Bck::getPrvPge() == Pge::P_Shw && !Sel::chpAry.isEmpty() && !Sel::verAry.isEmpty() && !Sel::vayAry.isEmpty()) {
        Sel::chpNum = Sel::chpAry.takeLast();
        Sel::verNum = Sel::verAry.takeLast();
        Sel::vayNum = Sel::vayAry.takeLast();
    }
    Mov::bck();
}

BStep::BStep(int direction, QGraphicsItem* parent) : Btn(parent), dir(direction), delay(new Timer(this)), repeat(new Timer(this))
{
    delay->setSingleShot(true);
    connect(delay, &Timer::timeout, this, [this] { repeat->start(REPEAT_MS); });
    connect(repeat, &Timer::timeout, this, [this] { repeatStep(); });
    connect(this, &Clip::up, this, [this] {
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
    const unsigned next = dir > 0 ? (Sel::chpNum >= 114 ? 1 : Sel::chpNum + 1) : (Sel::chpNum <= 1 ? 114 : Sel::chpNum - 1);
    Evt::e.add(Evt::LOD_EVENT, this, [this] { onLoaded(); });
    Lod::load(Shw::chpFileName(next));
}

void BStep::onLoaded()
{
    Evt::e.remove(Evt::LOD_EVENT, this);
    if (!loading)
        return;
    loading = false;
    Shw::chpFile() = Lod::txtData.split(QLatin1Char('@'));
    firstStep();
    if (releasedWhileLoading)
        release();
}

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
            Sel::chpNum = Sel::chpNum >= 114 ? 1 : Sel::chpNum + 1;
            Sel::verNum = 1;
            setNames(Sel::chpNum);
        }
    } else {
        if (Sel::verNum > 1) {
            --Sel::verNum;
            if (s)
                s->update(false);
        } else {
            Sel::chpNum = Sel::chpNum <= 1 ? 114 : Sel::chpNum - 1;
            Sel::verNum = Qrn::ttlVer(Sel::chpNum);
            setNames(Sel::chpNum);
        }
    }
    held = true;
    delay->start(DELAY_MS);
}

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
    delay->stop();
    repeat->stop();
    held = false;
    if (Shw* s = reader())
        s->update(true);
}

void BStep::press()
{
    touched(QPointF());
    Timer::singleShot(250, this, [this] {
        if (held)
            release();
        else if (loading)
            releasedWhileLoading = true;
    });
}

void BStep::deactivate()
{
    Btn::deactivate();
    delay->stop();
    repeat->stop();
    held = false;
    loading = false;
    Evt::e.remove(Evt::LOD_EVENT, this);
}

Ftr::Ftr(QGraphicsItem* parent) : Prt(parent)
{
    setBox(QRectF(0, 0, 600, 120));
    bSiz = new BSiz(this);
    bPrv = new BPrv(this);
    bLng = new BLng(this);
    bBck = new BBck(this);
    bMax = new BMax(this);
    bNxt = new BNxt(this);
}

void Ftr::init()
{
    const bool fa = Stn::lng == Lng::FA;
    const QList<Btn*> row{bSiz, bPrv, bLng, bBck, bMax, bNxt};
    const QStringList art{QStringLiteral("shw_bSiz"), QStringLiteral("shw_bPrv"), QStringLiteral("shw_bLng"),
                          QStringLiteral("shw_bBck"), QStringLiteral("shw_bMax"), QStringLiteral("shw_bNxt")};
    for (int i = 0; i < row.size(); ++i) {
        // Rows run with the reading direction: the next verse lies the way the text goes.
        const qreal x = 50 + 100 * i;
        row[i]->setPos(fa ? 600 - x : x, 60);
        const bool arrow = row[i] == bPrv || row[i] == bNxt || row[i] == bBck;
        row[i]->setArt(art[i] + (arrow ? QLatin1Char('_') + Stn::lng : QString()));
    }
    for (Btn* b : all())
        b->init();
}

void Ftr::activate()
{
    for (Btn* b : all())
        b->activate();
}

void Ftr::deactivate()
{
    for (Btn* b : all())
        b->deactivate();
}

void Ftr::update(bool) {}

}
