/*
 * Builds the info menu's two language looks and its four rows, and works out the numbers of each
 * row from the verse held in Sel. The constructor makes both looks, the value texts and the bars;
 * init then picks a look and styles and places the value texts and bars for it. opening runs
 * update, which fills in the values and starts the bar sequence. The row order (verse, chapter,
 * juz, page) is repeated in the arrays of buildLook and init and has to agree with ROW_Y.
 */
#include "app/shw/infMnu/InfMnu.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "ast/FstRun.h"
#include "ast/Lng.h"
#include "ast/Qrn.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "plat/Tween.h"

namespace shw {

namespace {
// Rows from the top, by their centres. A full bar is 200 long, as drawn.
constexpr qreal ROW_Y[4] = {-135, -45, 45, 135};
// Where a bar starts growing: its left end in English, its right end in Persian.
constexpr qreal BAR_X_EN = -135;
constexpr qreal BAR_X_FA = 135;
// The value texts' boxes and the labels' boxes, left edges.
constexpr qreal VAL_X_EN = 85, VAL_X_FA = -240, VAL_W = 160;
// The two layouts roughly mirror each other: English labels span -250 to -150 and values 85 to
// 245, Persian labels 150 to 250 and values -240 to -80.
constexpr qreal LBL_X_EN = -250, LBL_X_FA = 150, LBL_W = 100;

// A text of a look, styled for that look's language whatever the interface language.
TextField* text(const QString& lng, const QString& family, unsigned size, int shift, const QString& colour,
                const QString& align, const QString& content, qreal x, qreal y, qreal w)
{
    // Made without a parent: buildLook hands the text to its frame through addToFrame.
    auto* t = new TextField();
    t->setWordWrap(false);
    t->setAutoSize(align == Aln::C ? TextField::AutoSize::Center
                                   : align == Aln::R ? TextField::AutoSize::Right : TextField::AutoSize::Left);
    t->setWidth(w);
    Fnt::setFont(t, family, size, shift, colour, align);
    const bool fa = lng == Lng::FA;
    t->setDirection(fa ? Qt::RightToLeft : Qt::LeftToRight);
    t->setLocale(fa ? QStringLiteral("fa_IR") : QStringLiteral("en_US"));
    t->setText(content);
    t->setPos(x, y);
    // The text takes no presses, so they reach whatever lies under it.
    t->setAcceptedMouseButtons(Qt::NoButton);
    return t;
}

Clip* bar(QGraphicsItem* parent)
{
    auto* b = new Clip(parent);
    b->addFrame(Lng::FA, QStringLiteral("shw_infMnuBar_fa"));
    b->addFrame(Lng::EN, QStringLiteral("shw_infMnuBar_en"));
    // Zero width, so no bar shows until update grows it.
    b->setScaleX(0);
    return b;
}

// A total of zero gives 0 instead of a division by zero. The conversion comes before the division,
// as whole numbers would give 0 for every n below total: 3 of 12 gives 0.25.
qreal fraction(unsigned n, unsigned total) { return total ? qreal(n) / qreal(total) : 0; }
}

InfMnu::InfMnu(QGraphicsItem* parent) : Overlay(parent)
{
    // Both looks are built whatever the interface language, so init only has to go to a frame.
    fa = buildLook(Lng::FA);
    en = buildLook(Lng::EN);
    // The value texts and bars belong to the menu and not to a frame, so one set serves both
    // looks.
    tlfVer = new TextField(this);
    tlfChp = new TextField(this);
    tlfJoz = new TextField(this);
    tlfPge = new TextField(this);
    for (TextField* t : {tlfVer, tlfChp, tlfJoz, tlfPge}) {
        t->setWordWrap(false);
        t->setAutoSize(TextField::AutoSize::Center);
        t->setWidth(VAL_W);
        t->setAcceptedMouseButtons(Qt::NoButton);
    }
    barVer = bar(this);
    barChp = bar(this);
    barJoz = bar(this);
    barPge = bar(this);
    bOk = new BOk(this);
    bOk->setPos(0, 240);
}

InfMnu::Look InfMnu::buildLook(const QString& lng)
{
    const bool f = lng == Lng::FA;
    // The frame is labelled with the language code, which is what init goes to; the index is kept
    // for addToFrame.
    const int frame = addFrame(lng, f ? QStringLiteral("shw_infMnu_fa") : QStringLiteral("shw_infMnu_en"));
    const QString family = f ? Fnt::TITR : Fnt::FRANKLIN;
    Look l;
    l.ttl = text(lng, family, 55, 0, Col::Zard_M, Aln::C, f ? QStringLiteral("اطلاعات") : QStringLiteral("Information"),
                 -200, f ? -306 : -304, 400);
    const QStringList names = f ? QStringList{QStringLiteral("آیه"), QStringLiteral("سوره"), QStringLiteral("جزء"),
                                              QStringLiteral("صفحه")}
                                : QStringList{QStringLiteral("Ver"), QStringLiteral("Chp"), QStringLiteral("Joz"),
                                              QStringLiteral("Pge")};
    // Pointers to the fields of l, so that one loop can fill them by row and another can add them
    // to the frame.
    TextField** rows[4] = {&l.lblVer, &l.lblChp, &l.lblJoz, &l.lblPge};
    // A label is placed above its row's centre, by 36 in Persian and 28 in English. The smaller
    // Persian page label moves 3 down again: 135 - 36 + 3 = 102.
    for (int i = 0; i < 4; ++i) {
        // The Persian "page" is the widest word and is drawn a little smaller.
        const unsigned size = f && i == 3 ? 36 : 40;
        *rows[i] = text(lng, family, size, 0, Col::Zersh_M, f ? Aln::R : Aln::L, names[i], f ? LBL_X_FA : LBL_X_EN,
                        ROW_Y[i] - (f ? 36 : 28) + (f && i == 3 ? 3 : 0), LBL_W);
        // Room at the start of the English labels for the tail of the J, left of its stem.
        if (!f)
            (*rows[i])->setIndents(4, 0);
    }
    addToFrame(frame, l.ttl);
    for (TextField** t : rows)
        addToFrame(frame, *t);
    return l;
}

// Any code other than Lng::FA gets the English look.
const InfMnu::Look& InfMnu::look(const QString& lng) const { return lng == Lng::FA ? fa : en; }

void InfMnu::init()
{
    const bool f = Stn::lng == Lng::FA;
    gotoAndStop(f ? Lng::FA : Lng::EN);
    TextField* vals[4] = {tlfVer, tlfChp, tlfJoz, tlfPge};
    Clip* bs[4] = {barVer, barChp, barJoz, barPge};
    for (int i = 0; i < 4; ++i) {
        if (f)
            Fnt::setFont(vals[i], Fnt::TITR, 34, 0, Col::Siah_M, Aln::C);
        else
            Fnt::setFont(vals[i], Fnt::FRANKLIN, 34, 0, Col::Siah_M, Aln::C);
        vals[i]->setPos(f ? VAL_X_FA : VAL_X_EN, ROW_Y[i] - (f ? 31 : 24));
        bs[i]->gotoAndStop(f ? Lng::FA : Lng::EN);
        // The position is the end the bar grows from, since scaling leaves the clip's origin where
        // it is.
        bs[i]->setPos(f ? BAR_X_FA : BAR_X_EN, ROW_Y[i]);
    }
    bOk->init();
}

QString InfMnu::value(unsigned n, unsigned total)
{
    return QLatin1Char('(') + QString::number(n) + QLatin1Char('/') + QString::number(total) + QLatin1Char(')');
}

void InfMnu::update(bool)
{
    const unsigned c = Sel::chpNum, v = Sel::verNum;
    const unsigned V = Qrn::ttlVer(c);
    const unsigned j = Qrn::jozNum(c, v);
    const unsigned p = Qrn::pgeNum(c, v);
    tlfVer->setText(value(v, V));
    tlfChp->setText(value(c, CHAPTERS));
    tlfJoz->setText(value(j, JUZ));
    tlfPge->setText(value(p, PAGES));

    // The bars start again from nothing; the first waits for the opening to end.
    if (barRun)
        Tween::stop(barRun);
    // Without this the lengths of the last opening would stay in view through the wait and until
    // each bar's turn.
    for (Clip* b : {barVer, barChp, barJoz, barPge})
        b->setScaleX(0);
    // One wait and four tweens of this length run in turn, so the page bar starts after four of
    // them and the whole takes five.
    const int ms = Anm::ms(1);
    // OutBack runs past its end value before settling, so a bar is briefly longer than its
    // fraction.
    const QEasingCurve ease(QEasingCurve::OutBack);
    // barRun is a QPointer: it turns null when the animation is deleted, so the test above never
    // stops one that is gone.
    barRun = Tween::play(Tween::seq({Tween::wait(ms), Tween::to(barVer, "scaleX", fraction(v, V), ms, ease),
                                     Tween::to(barChp, "scaleX", fraction(c, CHAPTERS), ms, ease),
                                     Tween::to(barJoz, "scaleX", fraction(j, JUZ), ms, ease),
                                     Tween::to(barPge, "scaleX", fraction(p, PAGES), ms, ease)}),
                         this);
}

void InfMnu::activate()
{
    bOk->activate();
    Overlay::activate();
}

void InfMnu::deactivate()
{
    bOk->deactivate();
    Overlay::deactivate();
}

void InfMnu::opening()
{
    // The marker is set only while it is missing, so later openings skip this.
    if (!FstRun::shwTtl)
        FstRun::setShwTtl();
    update();
}

// Going through the button keeps one way of closing, BOk::act.
void InfMnu::back() { bOk->doBtn(); }

}
