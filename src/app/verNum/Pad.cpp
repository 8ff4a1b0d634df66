/*
 * Builds a number pad's header, body and footer and turns key presses into calls on the pad that
 * is the current screen. The body's keys look that pad up when touched and again when the press
 * ends, since the screen can change in between, and they hold the body's keys off for that time. A
 * digit goes to the pad at touch-down and keyDone follows at the end, while the clear key acts
 * only at the end. A concrete pad keeps the entry and supplies the boards; the keys reach it
 * through Pad's virtual methods.
 */
#include "app/App.h"
#include "app/verNum/Pad.h"
#include "app/kit/FitText.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Fx.h"
#include "ast/Lng.h"
#include "app/Mov.h"
#include "ast/Pge.h"
#include "ast/Pth.h"
#include "ast/Stn.h"
#include "plat/Stage.h"
#include "plat/TextField.h"
#include "plat/Tween.h"
#include "app/kit/Cur.h"
#include "app/kit/Pop.h"
#include "app/kit/Hdr.h"

namespace verNum {

namespace {
constexpr qreal KEY_H = 112;
constexpr qreal LABEL_H = 120;

bool fa() { return Stn::lng == Lng::FA; }

// The pad that holds a part, when it is the current screen.
Pad* padOf(const QGraphicsItem* part) { return onCurrentScreen(part) ? Pad::current() : nullptr; }

// A label drops 48 units into its place while it fades in.
void dropIn(TextField* t, qreal y, int ms)
{
    t->setOpacity(0);
    t->setY(y - 48);
    Tween::play(Tween::par({Tween::to(t, "opacity", 1.0, ms, QEasingCurve::OutBack), Tween::to(t, "y", y, ms, QEasingCurve::OutBack)}), t);
}

TextField* label(QGraphicsItem* parent, qreal w, qreal h)
{
    auto* t = new TextField(parent);
    t->setSize(w, h);
    t->setWordWrap(false);
    // The label takes no mouse buttons, so a press on the text goes to the key beneath it.
    t->setAcceptedMouseButtons(Qt::NoButton);
    return t;
}
}

// Digit keys.

BKey::BKey(unsigned d, qreal labelWidth, QGraphicsItem* parent) : Btn(parent), digit(d)
{
    setArt(labelWidth > 200 ? QStringLiteral("numPad_bBig") : QStringLiteral("numPad_bSml"));
    lbl = label(this, labelWidth, LABEL_H);
    lbl->setX(-labelWidth / 2);
}

void BKey::init()
{
    Btn::init();
    Fnt::setFont(lbl, fa() ? Fnt::TITR : Fnt::FRANKLIN, 80, fa() ? 4 : -8, Col::Zard_L, Aln::C);
    lbl->setText(QString::number(digit));
    dropIn(lbl, fa() ? -66 : -67, Anm::ms(1));
}

void BKey::touched(QPointF)
{
    Pad* p = padOf(this);
    if (!p)
        return;
    // The ten digit keys and the clear key go off first, so that no second digit comes in before
    // this press has ended.
    p->bdy->deactivate();
    p->digit(digit);
    Fx::press(this, [this] {
        if (Pad* q = padOf(this)) {
            q->bdy->activate();
            q->keyDone();
        }
    });
}

// A small key's place comes from d - 1 in whole-number division: for 5 that is 4, so column 1 and
// row 1, at x 105 + 195 = 300 and y 350 + 124 = 474.
Dgts::Dgts(QGraphicsItem* parent) : Prt(parent)
{
    b[0] = new BBig(0, this);
    for (unsigned d = 1; d <= 9; ++d)
        b[d] = new BSml(d, this);
    // The keys stand as on a phone, 1 at the top left, in both languages.
    for (unsigned d = 1; d <= 9; ++d)
        b[d]->setPos(105 + ((d - 1) % 3) * 195, 350 + ((d - 1) / 3) * 124);
}

void Dgts::init()
{
    // The zero key stands between two columns of the fourth row: 202.5 lies midway between 105 and
    // 300, 397.5 between 300 and 495. The clear key takes the outer column left over. Both move
    // with the language, so they are placed in init and not in a constructor.
    b[0]->setPos(fa() ? 397.5 : 202.5, 350 + 3 * 124);
    for (BKey* k : b)
        k->init();
}

void Dgts::activate()
{
    for (BKey* k : b)
        k->activate();
}

void Dgts::deactivate()
{
    for (BKey* k : b)
        k->deactivate();
}

// The clear key.

BClr::BClr(QGraphicsItem* parent) : Btn(parent)
{
    setArt(QStringLiteral("numPad_bClr"));
    lbl = label(this, 180, LABEL_H);
    lbl->setX(-90);
    setVisible(false);
    pop = new Pop(this, Anm::ms(0.5), Anm::ms(0.5));
}

void BClr::init()
{
    Btn::init();
    setPos(fa() ? 105 : 495, 350 + 3 * 124);
    Fnt::setFont(lbl, fa() ? Fnt::TITR : Fnt::FRANKLIN, 55, fa() ? 8 : 0, Col::Zard_L, Aln::C);
    // The text is looked up under the current page's name, so the pad should be the current screen
    // before init runs.
    lbl->setText(Dta::get(App::thsPge() ? App::thsPge()->name : QString(), {QStringLiteral("bClr")}));
    dropIn(lbl, fa() ? -50 : -44, Anm::ms(0.5));
}

void BClr::show() { pop->show(); }
void BClr::hide() { pop->hide(); }

void BClr::touched(QPointF)
{
    Pad* p = padOf(this);
    if (!p)
        return;
    p->bdy->deactivate();
    Fx::press(this, [this] {
        if (Pad* q = padOf(this)) {
            q->bdy->activate();
            q->clear();
        }
    });
}

// Boards.

Brd::Brd(const QString& n, bool bigValue, qreal width, QGraphicsItem* parent) : Prt(parent), name(n), big(bigValue)
{
    // A width of 275 takes the wide art, 240 the middle one and 170 the small one, as both limits
    // are exclusive.
    setArt(width > 240 ? QStringLiteral("numPad_brdWide") : width > 170 ? QStringLiteral("numPad_brdVer") : QStringLiteral("numPad_brdNum"));
    lbl = label(this, width, 80);
    lbl->setPos(-width / 2, -68);
    val = label(this, width, 140);
    val->setPos(-width / 2, -22);
    pop = new Pop(this, Anm::ms(0.5), Anm::ms(0.5));
}

// The board's two rooms, above and below its line: the middle of each and the height its
// glyphs may take, clear of the border and the line.
namespace {
constexpr qreal LBL_MID = -39.5, LBL_H = 35, VAL_MID = 27.5, VAL_H = 57, SIDE = 12;
}

void Brd::init()
{
    Fnt::setFont(lbl, fa() ? Fnt::TITR : Fnt::FRANKLIN, 36, fa() ? 4 : -15, Col::Zersh_M, Aln::C);
    lbl->setText(Dta::get(App::thsPge() ? App::thsPge()->name : QString(), {QStringLiteral("info"), name}));
    kit::FitText::fit(lbl, -68, box().width() - 2 * SIDE, LBL_H);
    kit::FitText::centre(lbl, LBL_MID);
    styleValue();
}

// Sets the full font size again before each fit, so that a short number after a long one does not
// stay shrunk. A value in the small style has a fixed place and is not fitted.
void Brd::styleValue()
{
    if (big) {
        Fnt::setFont(val, fa() ? Fnt::TITR : Fnt::FRANKLIN, 80, fa() ? 37 : 0, Col::Siah_H, Aln::C);
        // Room in the box for the glyphs the shift raises; the number, as large as it fits
        // below the line.
        val->setInnerMargins(0, fa() ? 40 : 0, 0, 0);
        kit::FitText::fit(val, fa() ? -8 : -22, box().width() - 2 * SIDE, VAL_H);
        kit::FitText::centre(val, VAL_MID);
    } else {
        Fnt::setFont(val, fa() ? Fnt::TITR : Fnt::FRANKLIN, fa() ? 48 : 40, fa() ? 20 : 0, Col::Siah_H, Aln::C, 33);
        val->setY(fa() ? 2 : 4);
    }
}

void Brd::setValue(const QString& v)
{
    // The text goes in first, because the fit depends on it.
    val->setText(v);
    styleValue();
}
void Brd::show() { pop->show(); }
void Brd::hide() { pop->hide(); }

Bdy::Bdy(QGraphicsItem* parent) : Prt(parent)
{
    info = new Info(this);
    dgts = new Dgts(this);
    bClr = new BClr(this);
}

void Bdy::init()
{
    bClr->init();
    dgts->init();
    // The list starts empty, so a concrete pad must fill it before init, or its boards get no
    // fonts and labels from here.
    for (Brd* b : info->brds)
        b->init();
}

void Bdy::activate()
{
    bClr->activate();
    dgts->activate();
}

// Leaves the footer alone: back, home and Select are switched by Ftr.
void Bdy::deactivate()
{
    bClr->deactivate();
    dgts->deactivate();
}

// Footer.

BBck::BBck(QGraphicsItem* parent) : Btn(parent) { setArt(QStringLiteral("sel1_bBck")); }
void BBck::act() { Mov::bck(); }

BHme::BHme(QGraphicsItem* parent) : Btn(parent) { setArt(QStringLiteral("numPad_bHme")); }
void BHme::act() { Mov::fwd(Pge::P_Hme); }

BSel::BSel(QGraphicsItem* parent) : Btn(parent)
{
    setArt(QStringLiteral("numPad_bSel"));
    setVisible(false);
    pop = new Pop(this, Anm::ms(0.5), Anm::ms(1), 0, Col::toColor(Col::GS_Zersh_M));
}

void BSel::show() { pop->show(); }
void BSel::hide() { pop->hide(); }

void BSel::touched(QPointF p)
{
    Pad* pad = padOf(this);
    // A refusal returns before Btn::touched, so this touch starts no press.
    if (!pad || !pad->selectTouched())
        return;
    Btn::touched(p);
}

void BSel::act()
{
    if (Pad* pad = padOf(this))
        pad->select();
}

Ftr::Ftr(QGraphicsItem* parent) : Prt(parent)
{
    setBox(QRectF(0, 0, Stage::W, 120));
    bBck = new BBck(this);
    bHme = new BHme(this);
    bSel = new BSel(this);
}

void Ftr::init()
{
    const auto x = [](qreal enX) { return Stage::mirrorX(enX, fa()); };
    bBck->setPos(x(62), 60);
    bHme->setPos(x(172), 60);
    bSel->setPos(x(522), 60);
    for (Btn* b : QList<Btn*>{bBck, bHme, bSel})
        b->init();
}

void Ftr::activate()
{
    for (Btn* b : QList<Btn*>{bBck, bHme, bSel})
        b->activate();
}

void Ftr::deactivate()
{
    for (Btn* b : QList<Btn*>{bBck, bHme, bSel})
        b->deactivate();
}

// The pad.

Pad::Pad()
{
    hdr = new kit::Hdr(this);
    bdy = new Bdy(this);
    ftr = new Ftr(this);
    ftr->setPos(0, 880);
}

// Null when there is no page or the page is not a Pad, so callers have to check.
Pad* Pad::current() { return dynamic_cast<Pad*>(App::thsPge()); }

QList<Prt*> Pad::parts() { return {hdr, bdy, ftr}; }

bool Pad::selectTouched()
{
    // A cleared entry opens nothing, also while Select is still shrinking.
    if (entry() == 0) {
        ftr->bSel->hide();
        return false;
    }
    return true;
}

void Pad::placeBoards()
{
    // In the order of reading: from the left in English, from the right in Persian.
    qreal at = 15;
    // Before mirroring, at is the left edge of the next board: with two boards 275 wide the
    // centres fall at 152.5 and 442.5, since the second starts at 15 + 275 + 15 = 305.
    for (Brd* b : bdy->info->brds) {
        const qreal w = b->box().width();
        const qreal x = at + w / 2;
        b->setPos(Stage::mirrorX(x, fa()), 190);
        at += w + 15;
    }
}

void Pad::setTexts(const QString& title, unsigned enTitleSize, int enTitleShift)
{
    hdr->setTitle(title, enTitleSize, enTitleShift);
    placeBoards();
}

// Runs the footer's back button instead of calling Mov itself, so both ways back share one path.
void Pad::hardBck()
{
    ftr->bBck->doBtn();
}

}
