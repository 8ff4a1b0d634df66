/*
 * Runs a dialog that is asked once and answers once, with the open flag guarding each way in and
 * out. show() sets the texts, styles them for the language, switches the buttons on and grows the
 * dialog; ask() does the same with texts from a data table. A button leads to answer(), which
 * closes and then reports, while hide() closes without a report. Visibility outlasts the flag,
 * since the dialog is hidden only when the shrinking has finished.
 */
#include "app/kit/YesNo.h"
#include "app/kit/YesNoBtn.h"
#include "app/kit/FitText.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "plat/Tween.h"

namespace {
constexpr qreal BTN_X = 125, BTN_Y = 95;
// What a button leaves its answer, clear of its edge.
constexpr qreal BTN_ROOM_W = 174, BTN_ROOM_H = 54;
constexpr qreal W = 480;

TextField* text(QGraphicsItem* parent)
{
    auto* t = new TextField(parent);
    t->setWordWrap(false);
    t->setAutoSize(TextField::AutoSize::Center);
    t->setWidth(W - 40);
    // Half the text's width to the left: 440 wide from -220, so the text is centred on the
    // dialog's own x of 0.
    t->setX(-(W - 40) / 2);
    t->setAcceptedMouseButtons(Qt::NoButton);
    return t;
}

// Fnt styles by the interface language; the dialog's texts run in the language it opens in.
void runIn(TextField* t, const QString& lng)
{
    const bool fa = lng == Lng::FA;
    t->setDirection(fa ? Qt::RightToLeft : Qt::LeftToRight);
    t->setLocale(fa ? QStringLiteral("fa_IR") : QStringLiteral("en_US"));
}
}

YesNo::YesNo(QGraphicsItem* parent) : Prt(parent)
{
    setVisible(false);
    setArt(QStringLiteral("kit_msg"));
    ttl = text(this);
    det = text(this);
    bYes = new YesNoBtn(this);
    bNo = new YesNoBtn(this);
    bYes->onAct = [this] { answer(true); };
    bNo->onAct = [this] { answer(false); };
}

void YesNo::init()
{
    // A running growth or shrinking is stopped first, so that it doesn't go on changing a dialog
    // that has been reset.
    Tween::stopAllOf(this);
    open = false;
    setVisible(false);
    bYes->init();
    bNo->init();
    deactivate();
}

void YesNo::style(const QString& lng)
{
    const bool fa = lng == Lng::FA;
    if (fa) {
        Fnt::setFont(ttl, Fnt::TITR, 34, 0, Col::Zard_M, Aln::C);
        Fnt::setFont(det, Fnt::TITR, 55, 0, Col::Siah_H, Aln::C);
    } else {
        Fnt::setFont(ttl, Fnt::FRANKLIN, 37, -19, Col::Zard_M, Aln::C);
        Fnt::setFont(det, Fnt::FRANKLIN, 55, -30, Col::Siah_H, Aln::C);
    }
    // Each font has its own heights, so the positions change with the language along with the
    // sizes.
    ttl->setY(fa ? -174 : -192);
    det->setY(fa ? -78 : -100);
    for (YesNoBtn* b : {bYes, bNo}) {
        if (fa)
            Fnt::setFont(b->ttl, Fnt::TITR, 55, 19, Col::Zard_M, Aln::C);
        else
            Fnt::setFont(b->ttl, Fnt::FRANKLIN, 55, -18, Col::Zard_M, Aln::C);
        b->ttl->setPos(-95, fa ? -40 : -60);
    }
    for (TextField* t : {ttl, det, bYes->ttl, bNo->ttl})
        runIn(t, lng);
    // The answers, as large as they fit inside their buttons, in the middle of them.
    for (YesNoBtn* b : {bYes, bNo}) {
        kit::FitText::fit(b->ttl, b->ttl->y(), BTN_ROOM_W, BTN_ROOM_H);
        kit::FitText::centre(b->ttl, 0);
    }
    bYes->setPos(fa ? BTN_X : -BTN_X, BTN_Y);
    bNo->setPos(fa ? -BTN_X : BTN_X, BTN_Y);
}

void YesNo::show(const QString& title, const QString& detail, const QString& yes, const QString& no,
                 const QString& lng)
{
    if (open)
        return;
    ttl->setText(title);
    det->setText(detail);
    bYes->ttl->setText(yes);
    bNo->ttl->setText(no);
    // Styling comes after the texts are set, because it fits the answers to their buttons by their
    // size.
    style(lng);
    // Set before activate(), which does nothing while the dialog isn't open.
    open = true;
    activate();
    // From where a closing left it, when it is still shrinking away.
    Tween::stopAllOf(this);
    // Only a hidden dialog starts from nothing; one caught at a scale of 0.4 while closing grows
    // on from 0.4.
    if (!isVisible()) {
        setScaleXY(0);
        setOpacity(0);
        setVisible(true);
    }
    const int ms = Anm::ms(1);
    Tween::play(Tween::par({Tween::to(this, "scaleX", 1.0, ms, QEasingCurve::OutQuad),
                            Tween::to(this, "scaleY", 1.0, ms, QEasingCurve::OutQuad),
                            Tween::to(this, "alpha", 1.0, ms, QEasingCurve::OutQuad)}),
                this);
}

void YesNo::ask(const QString& id, const QStringList& title)
{
    // Puts "msg" before the path, so {"det"} is looked up as {"msg", "det"} in the table of the
    // given id.
    const auto t = [&id](const QStringList& path) { return Dta::get(id, QStringList{QStringLiteral("msg")} + path); };
    show(t(title), t({QStringLiteral("det")}), t({QStringLiteral("bYes")}), t({QStringLiteral("bNo")}), Stn::lng);
}

void YesNo::answer(bool yes)
{
    if (!open)
        return;
    // Closed before the report, so that the handler finds the dialog closed and may call show()
    // again, which would be ignored while open.
    close();
    if (onAnswer)
        onAnswer(yes);
}

void YesNo::hide()
{
    if (open)
        close();
}

void YesNo::close()
{
    // Cleared at once, though the dialog stays visible until the tween ends; a second touch
    // meanwhile finds it closed and gives no second answer.
    open = false;
    deactivate();
    Tween::stopAllOf(this);
    const int ms = Anm::ms(1);
    Tween::play(Tween::par({Tween::to(this, "scaleX", 0.0, ms, QEasingCurve::OutQuad),
                            Tween::to(this, "scaleY", 0.0, ms, QEasingCurve::OutQuad),
                            Tween::to(this, "alpha", 0.0, ms, QEasingCurve::OutQuad)}),
                this, [this] { setVisible(false); });
}

void YesNo::activate()
{
    // A general activate() from outside must not wake the buttons of a closed dialog.
    if (!open)
        return;
    bYes->activate();
    bNo->activate();
    setTouch(true);
}

void YesNo::deactivate()
{
    bYes->deactivate();
    bNo->deactivate();
    setTouch(false);
}
