/*
 * Shows a tip over a screen and records it once its button is pressed. tipOf() holds the wording
 * as lines of runs; text() joins them into one string, and build() puts that string in a frame and
 * colours ranges of it by counting the same runs. show() builds the frame, goes to it by name and
 * fades in. pressed() then plays the button, stores the label through Hlp, fades out and deletes
 * the tip.
 */
#include "app/_screenHlp/ScreenHlp.h"
#include "ast/Aln.h"
#include "app/Btn.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "ast/Fx.h"
#include "ast/Hlp.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "plat/Stage.h"
#include "plat/TextField.h"
#include "plat/Tween.h"

namespace {
// The OK button stops listening at its touch-down, then plays its press.
class TipOk : public Btn {
public:
    explicit TipOk(QGraphicsItem* parent) : Btn(parent) {}
    std::function<void()> onDown;

protected:
    // This hook answers the touch-down itself, so pressed() runs before the finger lifts. The test
    // matters because calling an empty std::function throws.
    void touched(QPointF) override
    {
        if (onDown)
            onDown();
    }
};

// A run of a tip's line; blue runs are the words the tip points at.
struct Run {
    QString text;
    bool blue = false;
};
using Line = QList<Run>;

// One tip as data: the body is kept in runs so that build() can find the blue words by length,
// without searching the text.
struct Tip {
    QString title;
    QList<Line> body;
    QString picture;
};

// Any language other than Lng::FA gets the English wording. A label that matches no branch gives
// an empty Tip, for which text() returns a single line feed.
Tip tipOf(const QString& label, const QString& lng)
{
    const bool fa = lng == Lng::FA;
    if (label == ScreenHlp::SEL_HLP) {
        if (fa)
            return {QStringLiteral("راهنمای صفحات"),
                    {{{QStringLiteral("با فشردن علامت سوال")}},
                     {{QStringLiteral("در ")}, {QStringLiteral("گوشه بالای"), true}, {QStringLiteral(" هر صفحه")}},
                     {{QStringLiteral("می توانید راهنما و نحوه عملکرد")}},
                     {{QStringLiteral("آن بخش را مطالعه نمائید.")}}},
                    QStringLiteral("tipHlp")};
        return {QStringLiteral("Help Button"),
                {{{QStringLiteral("By Tapping Question Mark on ")}, {QStringLiteral("top right corner"), true},
                  {QStringLiteral(" of every page, you may read instructions for that specific section of the application")}}},
                QStringLiteral("tipHlp")};
    }
    if (label == ScreenHlp::SHW_DblTap_Ar) {
        if (fa)
            return {QStringLiteral("دوبار تپ روی کلمات عربی"),
                    {{{QStringLiteral("با دوبار تپ بر روی هر یک از کلمات، منوی جستجو نمایان شده و امکان جستجوی ")},
                      {QStringLiteral("ریشه"), true},
                      {QStringLiteral("، ")},
                      {QStringLiteral("کلمه"), true},
                      {QStringLiteral(" یا ")},
                      {QStringLiteral("آیات مشابه"), true},
                      {QStringLiteral(" را خواهید داشت.")}}},
                    QStringLiteral("tipDblTap")};
        return {QStringLiteral("Dbl. Tap Arabic Words"),
                {{{QStringLiteral("Will show similar verses containing the word that was dbl-tapped.")}},
                 {{QStringLiteral("(Intelligent Search)")}}},
                QStringLiteral("tipDblTap")};
    }
    if (label == ScreenHlp::SHW_DblTap_Tr) {
        if (fa)
            return {QStringLiteral("دوبار تپ روی متن فارسی"),
                    {{{QStringLiteral("با دوبار تپ بر روی متن فارسی پنجره اشتراک متن باز میشود؛")}},
                     {{QStringLiteral("با دوبار تپ بر روی ریفرنس آیات در پاورقی ها مثلا (")},
                      {QStringLiteral("2:12"), true},
                      {QStringLiteral(") به آن آیه منتقل میشوید.")}}},
                    QStringLiteral("tipDblTap")};
        return {QStringLiteral("Double Tapping on:"),
                {{{QStringLiteral("\"English text\" will open the Share Window; and on \"verse references\" i.e (")},
                  {QStringLiteral("2:12"), true},
                  {QStringLiteral(") will take you to that verse.")}}},
                QStringLiteral("tipDblTap")};
    }
    if (label == ScreenHlp::SAV_OPEN) {
        if (fa)
            return {QStringLiteral("گشودن پوشه ها"),
                    {{{QStringLiteral("با دوبار تپ یا فشردن این دکمه")}},
                     {{QStringLiteral("به فایلهای تکی ذخیره شده")}},
                     {{QStringLiteral("درون هر یک از پوشه ها")}},
                     {{QStringLiteral("دسترسی پیدا می کنید.")}}},
                    QStringLiteral("tipFolder")};
        return {QStringLiteral("Open Folder"),
                {{{QStringLiteral("By Double tapping or pressing the folder icon you will be able to access individual")}},
                 {{QStringLiteral("audio files stored")}},
                 {{QStringLiteral("for each chapter.")}}},
                QStringLiteral("tipFolder")};
    }
    return {};
}
}

const QStringList& ScreenHlp::labels()
{
    static const QStringList l{SEL_HLP, SHW_DblTap_Ar, SHW_DblTap_Tr, SAV_OPEN};
    return l;
}

ScreenHlp::ScreenHlp()
{
    addFrame(); // empty until shown
    auto* b = new TipOk(this);
    b->onDown = [this] { pressed(); };
    ok = b;
    ok->setArt(QStringLiteral("tipOk"));
    ok->setPos(300, 815);
    ok->setVisible(false);
}

// The title is followed by one line feed and every body line is preceded by another, which makes
// the empty line between them. build() counts on exactly this layout, so a change here must be
// made there too.
QString ScreenHlp::text(const QString& label, const QString& lng) const
{
    const Tip t = tipOf(label, lng);
    QString s = t.title + QStringLiteral("\n");
    for (const Line& l : t.body) {
        s += QLatin1Char('\n');
        for (const Run& r : l)
            s += r.text;
    }
    return s;
}

void ScreenHlp::build(const QString& label, const QString& lng)
{
    const Tip tip = tipOf(label, lng);
    const int f = addFrame(label + QLatin1Char('_') + lng, QStringLiteral("tipBg"));
    const bool fa = lng == Lng::FA;
    auto* t = new TextField();
    t->setWidth(509);
    // Centres the field on the stage: with a width of 600, (600 - 509) / 2 gives a margin of 45.5
    // on both sides.
    t->setPos((Stage::W - 509) / 2.0, 250);
    t->setAutoSize(TextField::AutoSize::Left);
    Fnt::setFont(t, lng, fa ? Fnt::NAZANIN : Fnt::FRANKLIN, fa ? 46 : 42, 0, Col::Siah_M, Aln::C);
    t->setLineHeightPercent(150);
    t->setText(text(label, lng));
    // Formats are laid over the finished string by position, so they must come after setText().
    const int titleEnd = int(tip.title.size());
    TextField::Format head;
    head.colour = Col::toColor(Col::Zersh_M);
    head.family = fa ? Fnt::TITR : Fnt::FRANKLIN;
    head.size = fa ? 46 : 50;
    t->setFormat(0, titleEnd, head);
    // For the English help tip the title has 11 characters, so pos starts at 12 and the first body
    // line at 13. Its first run has 28 characters, which puts the 16 blue ones at 41 up to 57.
    int pos = titleEnd + 1; // the title's line end; the empty line follows
    TextField::Format blue;
    blue.colour = QColor(0x00, 0x00, 0xff);
    for (const Line& l : tip.body) {
        ++pos; // the line feed before the line
        for (const Run& r : l) {
            if (r.blue)
                t->setFormat(pos, pos + int(r.text.size()), blue);
            // Plain runs move the position too; otherwise the blue ranges after them would slip to
            // the left.
            pos += int(r.text.size());
        }
    }
    addToFrame(f, t);
    auto* pic = new Clip();
    pic->setArt(tip.picture);
    pic->setPos(300, 190);
    addToFrame(f, pic);
}

void ScreenHlp::show(QGraphicsItem* screen, const QString& label)
{
    // Kept for pressed(), which has no other way to know which tip to record.
    lbl = label;
    build(label, Stn::lng);
    // The name must be put together just as in build(): label, underscore, language.
    gotoAndStop(label + QLatin1Char('_') + Stn::lng);
    setPos(0, 0);
    setOpacity(0);
    setZValue(900);
    setParentItem(screen);
    ok->setVisible(true);
    ok->setZValue(1);
    // The button is a part without a Scr to drive it, so the tip initialises and activates it here
    // and deactivates it in pressed().
    ok->init();
    ok->activate();
    Tween::play(Tween::to(this, "alpha", 1.0, 1000), this);
}

void ScreenHlp::pressed()
{
    // A second touch would otherwise record the tip again and start another fade.
    if (done)
        return;
    done = true;
    ok->deactivate();
    Fx::press(ok, [this] {
        Hlp::add(lbl);
        Tween::stopAllOf(this);
        // The button works during the one-second fade-in, so that fade is stopped and the tip made
        // opaque before the fade-out starts from 1.
        setOpacity(1);
        Tween::play(Tween::to(this, "alpha", 0.0, 500), this, [this] {
            setVisible(false);
            // Deletion waits for the event loop, because this code still runs inside a callback of
            // the tween playing on the tip.
            deleteLater();
        });
    });
}
