/*
 * Runs the verse text's scroll window and its gestures: swipe, pinch and double tap. A swipe goes
 * through onSwipe, moveTo, animDone and slideBack: the board slides out, the footer's button steps
 * the verse, and the board comes in from the other side. The flag sliding holds off further swipes
 * until that ends, and active stops all three gestures while the board is off. A pinch changes the
 * size in Stn and recomposes through update.
 */
#include "app/App.h"
#include "app/shw/bdy/txtBrd/TxtBrd.h"
#include "ast/Anm.h"
#include "plat/IOSScrollArea.h"
#include "ast/Pth.h"
#include "ast/Qrn.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "plat/Stage.h"
#include "plat/Timer.h"
#include "plat/Tween.h"
#include "app/shw/Shw.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/ftr/Ftr.h"
#include "plat/TextField.h"
#include "app/shw/bdy/txtBrd/textMc/TextMc.h"
#include <algorithm>

namespace shw {

namespace {
const QString CAR_ON = QStringLiteral("On");
const QString MIN = QStringLiteral("min");
const QString MAX = QStringLiteral("max");
}

TxtBrd::TxtBrd(QGraphicsItem* parent) : Prt(parent)
{
    addFrame(MIN);
    addFrame(MAX);
    gotoAndStop(MIN);
    setBox(QRectF(0, 0, Stage::W, H_MIN));
    textMc = new TextMc(this);
    scroller = new IOSScrollArea(this);
    scroller->setSize(Stage::W, H_MIN);
    scroller->setType(IOSScrollArea::VERTICAL);
    scroller->setItem(textMc);
    connect(this, &Clip::swipe, this, &TxtBrd::onSwipe);
    connect(this, &Clip::pinch, this, &TxtBrd::onZoom);
    connect(this, &Clip::dblTap, this, &TxtBrd::onDblTap);
    // A selectable field takes the double click itself.
    connect(textMc->tlfText, &TextField::doubleClicked, textMc, &TextMc::selectWrd);
}

void TxtBrd::onDblTap(QPointF p)
{
    if (!active)
        return;
    // The tap comes in scene coordinates and is mapped into the field; a negative index means no
    // character was hit.
    const int i = textMc->tlfText->charIndexAtPoint(textMc->tlfText->mapFromScene(p));
    if (i >= 0)
        textMc->selectWrd(i);
}

QString TxtBrd::zoomStep(const QString& code, bool up)
{
    // "S3" gives 3, so a step up is "S4". A code without a readable number gives 0, which is
    // raised to 1 before the step.
    int n = std::clamp(code.mid(1).toInt(), 1, 5);
    n = up ? std::min(5, n + 1) : std::max(1, n - 1);
    return QStringLiteral("S%1").arg(n);
}

void TxtBrd::onZoom(qreal scale)
{
    if (!active || isZooming)
        return;
    // The lock is taken before the scale is looked at, so even a pinch of exactly 1 holds off the
    // next for 750 ms.
    isZooming = true;
    Timer::singleShot(ZOOM_LOCK_MS, this, [this] { isZooming = false; });
    if (qFuzzyCompare(scale, 1.0))
        return;
    Stn::fntSiz = zoomStep(Stn::fntSiz, scale > 1);
    // Both forms of the size must change together: TextMc::digit prefers the number and looks at
    // the code only when the number is 0.
    Stn::fntSizDgt = Stn::sizeOf(Stn::fntSiz);
    update();
    if (Shw* s = dynamic_cast<Shw*>(App::thsPge()))
        if (s->ftr)
            s->ftr->bSiz->setIcn();
}

void TxtBrd::init() { textMc->init(); }

void TxtBrd::update(bool)
{
    if (Stn::carMod == CAR_ON) {
        deactivate();
        setVisible(false);
        return;
    }
    setVisible(true);
    activate();
}

void TxtBrd::activate()
{
    // Callers may activate the board directly, without update, so car mode is checked here too.
    if (Stn::carMod == CAR_ON) {
        deactivate();
        return;
    }
    gestures(true);
    scroller->scrollOn();
    textMc->activate();
    active = true;
}

void TxtBrd::deactivate()
{
    gestures(false);
    scroller->scrollOff();
    textMc->deactivate();
    active = false;
}

void TxtBrd::gestures(bool on)
{
    // Touches on the board give its swipe, its double tap and the pinch of the text size.
    setTouch(on);
    setPinch(on);
}

void TxtBrd::setMax(bool max)
{
    const qreal h = max ? H_MAX : H_MIN;
    gotoAndStop(max ? MAX : MIN);
    setBox(QRectF(0, 0, Stage::W, h));
    textMc->gotoAndStop(max ? MAX : MIN);
    textMc->setBox(QRectF(0, 0, Stage::W, h));
    scroller->setSize(Stage::W, h);
    scroller->setItem(textMc);
    scroller->update();
    // This comes last because the end position depends on the window size just set.
    holdOffset();
}

void TxtBrd::holdOffset()
{
    // A taller window can leave the text scrolled past its end: back to the end.
    const qreal end = std::min<qreal>(0, scroller->endPos(Qt::Vertical));
    // If the end moves from -370 to -120, a text at -300 goes to -120. Capping the end at 0 above
    // keeps the clamp's bounds in order when the text is shorter than the window.
    textMc->setY(std::clamp<qreal>(textMc->y(), end, 0));
}

void TxtBrd::onSwipe(int dx, int)
{
    if (!active || sliding)
        return;
    // Never across a chapter: the footer's buttons would load the neighbouring one.
    if (dx > 0 && Sel::verNum > 1)
        moveTo(SLIDE);
    else if (dx < 0 && Sel::verNum < Qrn::ttlVer(Sel::chpNum))
        moveTo(-SLIDE);
}

void TxtBrd::moveTo(qreal to)
{
    sliding = true;
    newX = to;
    Tween::play(Tween::to(this, "x", to, Anm::ms()), this, [this] { animDone(); });
}

void TxtBrd::animDone()
{
    Shw* s = dynamic_cast<Shw*>(App::thsPge());
    // The page may have changed during the slide. The board then returns to its place and unlocks
    // without stepping the verse.
    if (!s || !s->bdy || s->bdy->txtBrd != this || !s->ftr) {
        setX(0);
        sliding = false;
        return;
    }
    if (newX > 0) {
        // Previous refreshes only the header and the footer at once; the text comes now.
        s->ftr->bPrv->press();
        s->update(true);
        Timer::singleShot(PAUSE_MS, this, [this] { slideBack(-SLIDE); });
    } else {
        s->ftr->bNxt->press();
        Timer::singleShot(PAUSE_MS, this, [this] { slideBack(SLIDE); });
    }
}

void TxtBrd::slideBack(qreal from)
{
    // The board jumps to the side opposite its exit: after leaving at 591 it enters from -591.
    // Only the end of this tween allows the next swipe.
    setX(from);
    Tween::play(Tween::to(this, "x", 0.0, Anm::ms()), this, [this] { sliding = false; });
}

}
