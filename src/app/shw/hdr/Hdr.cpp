/*
 * Shows the current verse's title above the reader's text, with buttons for favourite, car mode,
 * help and the page menu. Their look is derived from state held elsewhere: the verse in Sel, the
 * favourites in Fav, the language and car mode in Stn. A touch on the favourite or car button
 * changes that state first and then calls update() to redraw from it. Hdr places the parts and
 * passes init, update, activate and deactivate on to them.
 */
#include "app/App.h"
#include "app/shw/hdr/Hdr.h"
#include "app/kit/FitText.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fav.h"
#include "ast/Fnt.h"
#include "ast/FstRun.h"
#include "ast/Fx.h"
#include "ast/Lng.h"
#include "app/Mov.h"
#include "ast/Pth.h"
#include "ast/Qrn.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "plat/Stage.h"
#include "plat/TextField.h"
#include "plat/Timer.h"
#include "plat/Tween.h"
#include "app/shw/Shw.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/ftr/Ftr.h"
#include "app/shw/infMnu/InfMnu.h"
#include "app/shw/pgeMnu/PgeMnu.h"
#include <QRawFont>
#include <algorithm>

namespace shw {

namespace {
Shw* reader() { return dynamic_cast<Shw*>(App::thsPge()); }
constexpr qreal TOP = -34; // the label's top in the title
}

// ---- the title

Ttl::Ttl(QGraphicsItem* parent) : Btn(parent), pulse(new Timer(this))
{
    bg = new Clip(this);
    bg->setArt(QStringLiteral("shw_ttl"));
    tlfText = new TextField(this);
    tlfText->setWidth(260);
    tlfText->setWordWrap(false);
    tlfText->setPos(-130, TOP);
    setBox(QRectF(-135, -40, 270, 80));
    // One beat lasts 3 × 330 = 990 ms, a squeeze, a stretch and a return to normal size. made
    // counts beats over the title's life, so after two the next tick only stops the timer.
    connect(pulse, &Timer::timeout, this, [this] {
        if (made >= 2) {
            pulse->stop();
            return;
        }
        ++made;
        const int t = 330;
        Tween::play(Tween::seq({Tween::par({Tween::to(bg, "scaleX", 1.1, t), Tween::to(bg, "scaleY", 0.9, t),
                                            Tween::to(bg, "alpha", 1.0, t)}),
                                Tween::par({Tween::to(bg, "scaleX", 0.9, t), Tween::to(bg, "scaleY", 1.1, t),
                                            Tween::to(bg, "alpha", 0.7, t)}),
                                Tween::par({Tween::to(bg, "scaleX", 1.0, t), Tween::to(bg, "scaleY", 1.0, t),
                                            Tween::to(bg, "alpha", 1.0, t)})}),
                    bg);
    });
}

void Ttl::init()
{
    Btn::init();
    tlfText->setOpacity(0);
    setLabel();
    Tween::play(Tween::to(tlfText, "opacity", 1.0, 500, QEasingCurve::OutBack), tlfText);
}

void Ttl::setLabel()
{
    const bool fa = Stn::lng == Lng::FA;
    const QString family = fa ? Fnt::TITR : Fnt::FRANKLIN;
    const unsigned size = fa ? 55 : 40;
    const int shift = fa ? 18 : -3;
    tlfText->setText(Hdr::title());
    Fnt::setFont(tlfText, family, size, shift, Col::Zersh_M, Aln::C);
    // The fit comes after the text and font are set, because it has to work on the label as it
    // will be drawn.
    kit::FitText::fit(tlfText, TOP, ROOM, ROOM_H);
}

void Ttl::update(bool)
{
    setLabel();
    // An open information menu is refreshed along with the title, so the two do not show different
    // verses.
    if (Shw* s = reader())
        if (s->infMnu->isVisible())
            s->infMnu->update();
}

void Ttl::activate()
{
    Btn::activate();
    // Beats already made still count, so a title deactivated after one beat makes just one more
    // when it listens again.
    if (!FstRun::shwTtl && made < 2)
        pulse->start(PULSE_MS);
}

void Ttl::deactivate()
{
    Btn::deactivate();
    pulse->stop();
}

void Ttl::act()
{
    if (Shw* s = reader())
        s->infMnu->show();
}

// ---- the favourite mark

BFav::BFav(QGraphicsItem* parent) : Btn(parent) { setArt(QStringLiteral("shw_bFav")); }

void BFav::init()
{
    Btn::init();
    setVisible(true);
    // Starting from the dim state makes a favourite verse fade in when the reader opens.
    setOpacity(OFF);
    update();
}

void BFav::update(bool)
{
    const qreal want = Fav::isInLst(Fav::getFavNme()) ? 1.0 : OFF;
    // Stopped before the comparison: if the opacity already equals the wanted value, the early
    // return would otherwise leave an older opposite fade running.
    Tween::stopAllOf(this);
    if (qFuzzyCompare(opacity(), want))
        return;
    Tween::play(Tween::to(this, "alpha", want, 500), this);
}

void BFav::touched(QPointF)
{
    // Read once, so the test and the change use the same entry.
    const QString e = Fav::getFavNme();
    if (Fav::isInLst(e))
        Fav::rem(e);
    else
        Fav::add(e);
    update();
}

// ---- car mode

BCar::BCar(QGraphicsItem* parent) : Btn(parent), tmr(new Timer(this))
{
    setArt(QStringLiteral("shw_bCar"));
    // Started by touched() for 1000 ms and stopped at its first tick, it acts once and makes the
    // button listen again.
    connect(tmr, &Timer::timeout, this, [this] {
        tmr->stop();
        activate();
    });
}

void BCar::init()
{
    Btn::init();
    setOpacity(BFav::OFF);
    update();
}

void BCar::update(bool)
{
    const bool want = Stn::carMod == QLatin1String("On");
    // Header updates also come when car mode has not changed, and the animation must not replay
    // then. iconSet lets the first call through, when on does not yet reflect the setting.
    if (iconSet && want == on)
        return;
    iconSet = true;
    on = want;
    Tween::stopAllOf(this);
    if (on) {
        setTintColor(Col::toColor(Col::GS_Zersh_M));
        Tween::play(Tween::seq({Tween::to(this, "alpha", 1.0, 500), Tween::to(this, "tint", 1.0, 250),
                                Tween::to(this, "tint", 0.0, 500)}),
                    this);
    } else {
        Tween::play(Tween::to(this, "alpha", BFav::OFF, 500), this);
    }
}

void BCar::touched(QPointF)
{
    deactivate();
    // Flipped before the updates below, since the header, mode, size and maximise buttons read
    // carMod to choose their state. The button is deaf for the next second, so quick taps cannot
    // toggle it back and forth.
    Stn::carMod = Stn::carMod == QLatin1String("On") ? QStringLiteral("Off") : QStringLiteral("On");
    if (Shw* s = reader()) {
        s->hdr->update();
        s->bdy->update();
        s->ftr->bLng->update();
        s->ftr->bSiz->update();
        s->ftr->bMax->update();
    }
    tmr->start(1000);
}

// ---- help and the page menu

void BHlp::touched(QPointF)
{
    // Deaf from the first touch, so a second tap during the press animation does not open help
    // twice.
    deactivate();
    Snd::destroy();
    Fx::press(this, [] { Mov::hlp(); });
}

BMnu::BMnu(QGraphicsItem* parent) : Btn(parent)
{
    // The labels are the language codes themselves, so init() can go straight to the frame named
    // by Stn::lng.
    addFrame(Lng::FA, QStringLiteral("shw_bMnu_fa"));
    addFrame(Lng::EN, QStringLiteral("shw_bMnu_en"));
}

void BMnu::init()
{
    Btn::init();
    setVisible(true);
    gotoAndStop(Stn::lng);
}

void BMnu::act()
{
    if (Shw* s = reader())
        s->pgeMnu->show();
}

// ---- the header

Hdr::Hdr(QGraphicsItem* parent) : Prt(parent)
{
    setBox(QRectF(0, 0, Stage::W, 100));
    ttl = new Ttl(this);
    ttl->setPos(300, 50);
    bFav = new BFav(this);
    bCar = new BCar(this);
    bHlp = new BHlp(this);
    bHlp->setArt(QStringLiteral("shw_bHlp"));
    bMnu = new BMnu(this);
}

QString Hdr::title() { return Qrn::title(Sel::chpNum, Sel::verNum); }

void Hdr::init()
{
    // Help keeps the top right corner; the other buttons mirror with the language.
    const bool fa = Stn::lng == Lng::FA;
    bHlp->setPos(558, 50);
    bMnu->setPos(42, 50);
    // Favourite and car swap places around the title at x = 300: 122 and 478 add up to 600. The
    // menu button stays at 42 in both languages.
    bFav->setPos(fa ? 122 : 478, 50);
    bCar->setPos(fa ? 478 : 122, 50);
    ttl->init();
    bCar->init();
    bFav->init();
    bMnu->init();
    bHlp->init();
}

// Help and the menu button are left out, as neither depends on the verse or car mode; the menu's
// language frame is set in init().
void Hdr::update(bool)
{
    ttl->update();
    bCar->update();
    bFav->update();
}

void Hdr::activate()
{
    ttl->activate();
    bCar->activate();
    bFav->activate();
    bMnu->activate();
    bHlp->activate();
}

void Hdr::deactivate()
{
    ttl->deactivate();
    bCar->deactivate();
    bFav->deactivate();
    bMnu->deactivate();
    bHlp->deactivate();
}

void Hdr::show()
{
    setVisible(true);
    activate();
}

// Visibility and listening change together, and deactivating the title also stops its pulse timer
// while the header is hidden.
void Hdr::hide()
{
    setVisible(false);
    deactivate();
}

}
