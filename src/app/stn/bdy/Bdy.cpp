/*
 * Lays out seven settings rows, three steppers and four toggles, and applies each change at once
 * to its holder or to the app's size. The constructor makes the rows and ties their callbacks;
 * init fills fonts, texts and values from the holders and fades the rows in; activate and
 * deactivate switch listening. The timer row depends on continuous play: it is shown while plyCon
 * is "Yes", and switching that off sets the minutes to 0. Toggle object names double as keys for
 * their texts, so they must match Stn::BTNS and the settings table.
 */
#include "app/stn/bdy/Bdy.h"
#include "app/App.h"
#include "app/_toast/Toast.h"
#include "app/kit/StepperBtn.h"
#include "app/kit/Stepper.h"
#include "app/kit/Toggle.h"
#include "app/stn/Stn.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Ops.h"
#include "ast/Pge.h"
#include "ast/Qry.h"
#include "ast/ShwNtv.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "plat/Stage.h"
#include "plat/TextField.h"
#include "plat/Tween.h"
#include <climits>

namespace stn {

namespace {
constexpr qreal PITCH = 150;
constexpr qreal TOP = 110;
constexpr qreal LBL_UP = -118, LBL_Y = -90, TXT_Y = -28;
// A long reciter name takes a second line.
constexpr qreal QRY_ROOM = 40;
// The English fonts sit lower on their lines.
qreal lift() { return ::Stn::lng == Lng::FA ? 0 : -14; }
const QString YES = QStringLiteral("Yes");
const QString NO = QStringLiteral("No");

QString text(const QStringList& path) { return Dta::get(Pge::P_Stn, path); }

// The name of the element among `kind` under `sel` whose attribute equals the number.
QString named(const QString& sel, const QString& kind, const QString& attr, unsigned n)
{
    // Numbers are compared as decimal text, so an attribute "05" would not match 5. No match gives
    // an empty string.
    const Xml box = Dta::pge.value(Pge::P_Stn).child(sel);
    for (const Xml& e : box.children(kind))
        if (e.attr(attr) == QString::number(n))
            return e.at({QStringLiteral("name"), ::Stn::lng == Lng::FA ? Lng::FA : Lng::EN}).text();
    return QString();
}
}

Bdy::Bdy(QGraphicsItem* parent) : Prt(parent)
{
    setBox(QRectF(0, 0, Stage::W, TOP + 7 * PITCH + QRY_ROOM - 40));
    const auto stepper = [this](int place) {
        auto* s = new Stepper(Stepper::Mode::Tap, this);
        // Rows stand 150 apart, with 40 more after the first: 110, 300, 450, then the toggles at
        // 600 to 1050.
        s->setPos(Stage::W / 2, TOP + place * PITCH + (place > 0 ? QRY_ROOM : 0));
        s->span = 250;
        return s;
    };
    bQry = stepper(0);
    bRpt = stepper(1);
    bTmr = stepper(2);
    bRpt->setRange(0, 2, 1, true);
    bTmr->setRange(0, 60, 15, true);
    // Negative values are raised to 0 before the cast, which would otherwise wrap them to huge
    // numbers.
    bQry->text = [](int v) { return qryName(unsigned(std::max(0, v))); };
    bRpt->text = [](int v) { return rptName(unsigned(std::max(0, v))); };
    bTmr->text = [](int v) { return timName(unsigned(std::max(0, v))); };
    // Reciter numbers start at 1; repeats and minutes may be 0.
    bQry->onStep = [](int v) { ::Stn::qryNum = unsigned(std::max(1, v)); };
    bRpt->onStep = [](int v) { ::Stn::arbRpt = unsigned(std::max(0, v)); };
    bTmr->onStep = [](int v) { ::Stn::timMin = unsigned(std::max(0, v)); };
    bTmr->setVisible(false);

    const auto toggle = [this](int place) {
        auto* t = new Toggle(Toggle::Touch::Tap, -106, 106, this);
        t->setPos(Stage::W / 2, TOP + place * PITCH + QRY_ROOM);
        // t is captured so that one handler can tell the four toggles apart by pointer.
        t->onChange = [this, t](bool first) { switched(t, first); };
        return t;
    };
    bPlyCon = toggle(3);
    bSleep = toggle(4);
    bPlayer = toggle(5);
    bSize = toggle(6);
    // this-> reaches the member function, which the local lambda of the same name hides.
    for (const QString& n : Stn::BTNS)
        this->toggle(n)->setObjectName(n);
}

// Returns null for an unknown name. The loops over Stn::BTNS use the result unchecked, so a name
// added there needs a branch here.
Toggle* Bdy::toggle(const QString& n) const
{
    if (n == QLatin1String("bPlyCon"))
        return bPlyCon;
    if (n == QLatin1String("bSleep"))
        return bSleep;
    if (n == QLatin1String("bPlayer"))
        return bPlayer;
    if (n == QLatin1String("bSize"))
        return bSize;
    return nullptr;
}

// Converts a holder's unsigned number for the stepper without turning it negative: 4294967295
// becomes 2147483646, one below INT_MAX, where a plain cast would give -1.
int Bdy::qryValue(unsigned n) { return n >= unsigned(INT_MAX) ? INT_MAX - 1 : int(n); }

// Searches the reciter table by the num attribute and returns the name in the interface language,
// or an empty string when no entry matches.
QString Bdy::qryName(unsigned n)
{
    for (const Xml& q : Dta::qryDta.children(QStringLiteral("qry")))
        if (q.attr(QStringLiteral("num")) == QString::number(n))
            return q.at({QStringLiteral("name"), ::Stn::lng == Lng::FA ? Lng::FA : Lng::EN}).text();
    return QString();
}

QString Bdy::rptName(unsigned t) { return named(QStringLiteral("bRpt"), QStringLiteral("rpt"), QStringLiteral("tim"), t); }

// timName(15) looks under bTmr for the tim element whose min is "15".
QString Bdy::timName(unsigned m) { return named(QStringLiteral("bTmr"), QStringLiteral("tim"), QStringLiteral("min"), m); }

void Bdy::setTlfQry() { bQry->setValue(qryValue(::Stn::qryNum)); }
void Bdy::setTlfRpt() { bRpt->setValue(qryValue(::Stn::arbRpt)); }
void Bdy::setTlfTim() { bTmr->setValue(qryValue(::Stn::timMin)); }

// Slides the label down 28 to its place, from -118 to -90 in Persian and from -132 to -104 in
// English, while label and text fade in.
void Bdy::animateIn(Stepper* s)
{
    s->lbl->setY(LBL_UP + lift());
    s->lbl->setOpacity(0);
    s->txt->setOpacity(0);
    Tween::play(Tween::par({Tween::to(s->lbl, "y", LBL_Y + lift(), Anm::ms(1), QEasingCurve::OutBack),
                            Tween::to(s->lbl, "opacity", 1.0, Anm::ms(1))}),
                s->lbl);
    Tween::play(Tween::to(s->txt, "opacity", 1.0, Anm::ms(1)), s->txt);
}

void Bdy::initToggle(Toggle* t, bool first)
{
    const bool fa = ::Stn::lng == Lng::FA;
    const QString n = t->objectName();
    Fnt::setFont(t->lbl, fa ? Fnt::ZAR : Fnt::FRANKLIN, fa ? 46 : 36, fa ? 0 : -16, Col::Siah_H, Aln::C);
    for (TextField* o : {t->tlfTextR, t->tlfTextL})
        Fnt::setFont(o, fa ? Fnt::TITR : Fnt::FRANKLIN, fa ? 44 : 38, fa ? 8 : -18, Col::Zersh_M, Aln::C);
    t->lbl->setText(text({n, QStringLiteral("lbl")}));
    t->tlfTextR->setText(text({n, QStringLiteral("tlfTextR")}));
    t->tlfTextL->setText(text({n, QStringLiteral("tlfTextL")}));
    t->layout(::Stn::lng);
    t->place();
    t->setFirst(first);
    t->init();
    for (TextField* f : {t->lbl, t->tlfTextR, t->tlfTextL}) {
        f->setOpacity(0);
        Tween::play(Tween::to(f, "opacity", 1.0, Anm::ms(1)), f);
    }
}

void Bdy::init()
{
    const bool fa = ::Stn::lng == Lng::FA;
    bQry->setRange(1, Qry::ttl(), 1, true);
    for (Stepper* s : {bQry, bTmr, bRpt}) {
        s->layout(::Stn::lng);
        Fnt::setFont(s->lbl, fa ? Fnt::ZAR : Fnt::FRANKLIN, fa ? 46 : 36, fa ? 0 : -16, Col::Siah_H, Aln::C);
        // A reciter's name on two lines keeps them close.
        Fnt::setFont(s->txt, fa ? Fnt::TITR : Fnt::FRANKLIN, fa ? 44 : (s == bQry ? 34 : 38), fa ? 8 : -24,
                     Col::Zersh_M, Aln::C, s == bQry ? (fa ? 52 : 42) : 0);
        s->txt->setY(TXT_Y + lift());
    }
    bQry->txt->setWordWrap(true);
    // Replaces the height set in the loop with one 4 higher: -32 in Persian, -46 in English.
    bQry->txt->setY(TXT_Y + lift() - 4);
    bQry->lbl->setText(text({QStringLiteral("bQry"), QStringLiteral("lbl")}));
    bRpt->lbl->setText(text({QStringLiteral("bRpt"), QStringLiteral("lbl")}));
    bTmr->lbl->setText(text({QStringLiteral("bTmr"), QStringLiteral("lbl")}));
    setTlfQry();
    setTlfTim();
    setTlfRpt();
    for (Stepper* s : {bQry, bTmr, bRpt})
        s->init();
    animateIn(bQry);
    animateIn(bRpt);
    if (::Stn::plyCon == YES) {
        bTmr->setVisible(true);
        bTmr->setOpacity(1);
        animateIn(bTmr);
    } else {
        bTmr->setVisible(false);
        bTmr->setOpacity(0);
        // showTmr fades the row but does not move its label, so the label must already stand at
        // its resting height.
        bTmr->lbl->setY(LBL_Y + lift());
    }
    initToggle(bPlyCon, ::Stn::plyCon == YES);
    initToggle(bSleep, ::Stn::sleep == YES);
    initToggle(bPlayer, Snd::ntvPly);
    initToggle(bSize, ::Stn::fulSiz);
}

void Bdy::activate()
{
    for (Stepper* s : {bQry, bTmr, bRpt})
        s->activate();
    for (const QString& n : Stn::BTNS)
        toggle(n)->activate();
}

void Bdy::deactivate()
{
    for (Stepper* s : {bQry, bTmr, bRpt})
        s->deactivate();
    for (const QString& n : Stn::BTNS)
        toggle(n)->deactivate();
}

void Bdy::hideTmr()
{
    ::Stn::timMin = 0;
    // Shows the zero in the stepper; switching continuous play on again starts from no timer.
    setTlfTim();
    Tween::stopAllOf(bTmr);
    Tween::play(Tween::to(bTmr, "opacity", 0.0, Anm::ms(1)), bTmr, [this] {
        bTmr->setVisible(false);
        bTmr->deactivate();
    });
}

void Bdy::showTmr()
{
    // A fade-out still running would work against this fade and hide the row at its end.
    Tween::stopAllOf(bTmr);
    bTmr->setVisible(true);
    Tween::play(Tween::to(bTmr, "opacity", 1.0, Anm::ms(1)), bTmr, [this] { bTmr->activate(); });
}

void Bdy::switched(Toggle* t, bool first)
{
    if (t == bPlyCon) {
        ::Stn::plyCon = first ? YES : NO;
        if (first)
            showTmr();
        else
            hideTmr();
    } else if (t == bSleep) {
        ::Stn::sleep = first ? YES : NO;
    } else if (t == bPlayer) {
        Snd::ntvPly = first;
        ShwNtv::reset();
        // The notice is for turning the player off on iOS, and needs a current screen.
        if (!first && Ops::op == Ops::IOS)
            if (Scr* s = App::thsPge())
                (new Toast())->show(s, text({QStringLiteral("toast"), QStringLiteral("player")}));
    } else if (t == bSize) {
        // first is not passed on: resize takes the direction from fulSiz.
        resize();
    }
}

void Bdy::resize()
{
    // In one step: the body takes no part in the root's height while it changes, then comes
    // back where it was scrolled to.
    const qreal y0 = y();
    setY(100);
    setScaleY(0);
    // With an App, it carries out the change; without one, just the flag flips.
    if (App::i) {
        if (::Stn::fulSiz)
            App::i->sizSml();
        else
            App::i->sizFul();
    } else {
        ::Stn::fulSiz = !::Stn::fulSiz;
    }
    setY(y0);
    setScaleY(1);
}

}
