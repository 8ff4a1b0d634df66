/*
 * Lets the user choose a chapter and a kind, then starts a download and shows its progress. The
 * choice lives outside the panel, in Sel::pkgNum and Store::dwnTyp, which the selector and switch
 * write and the label, the completeness test and the store read. start swaps the selector for the
 * progress display; the store then reports through setLbl, setProgress, updateStart and finished.
 * Closing after a download also rebuilds the list screen, so that it reads the folders again.
 */
#include "app/pkgLst/pkg/Pkg.h"
#include "app/Btn.h"
#include "app/Mov.h"
#include "app/kit/Pop.h"
#include "app/kit/Stepper.h"
#include "app/kit/FitText.h"
#include "app/kit/Toggle.h"
#include "app/pkgLst/pkg/Loading.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Pkg.h"
#include "ast/Qrn.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "plat/Timer.h"

namespace pkgLst {

namespace {
using Store = ::Pkg;

bool fa() { return Stn::lng == Lng::FA; }

QString txt(const QStringList& path) { return Dta::get(QStringLiteral("pkgLst"), path); }

TextField* field(QGraphicsItem* parent, qreal w, qreal h, qreal x, qreal y)
{
    auto* t = new TextField(parent);
    t->setSize(w, h);
    t->setPos(x, y);
    t->setWordWrap(false);
    t->setAcceptedMouseButtons(Qt::NoButton);
    return t;
}

void style(TextField* t, unsigned faSize, int faShift, unsigned enSize, int enShift, const QString& colour)
{
    Fnt::setFont(t, fa() ? Fnt::TITR : Fnt::FRANKLIN, fa() ? faSize : enSize, fa() ? faShift : enShift, colour, Aln::C);
}

// A button's label, as large as it fits inside the button, in the middle of it.
void inButton(TextField* t)
{
    // The button is 212 by 72; margins of 12 at the sides and 10 above and below leave 188 by 52
    // for the label.
    kit::FitText::fit(t, -50, 212 - 2 * 12, 72 - 2 * 10);
    kit::FitText::centre(t, 0);
}

// Has to follow each change of dwnTyp, or label would give the size of the other kind.
void pointSizes() { Dta::pkgSiz = Store::dwnTyp == Snd::TYPE_TAF ? &Dta::pkgSizSsn : &Dta::pkgSizVer; }
}

Pkg::Pkg(QGraphicsItem* parent) : kit::Overlay(parent)
{
    setArt(QStringLiteral("pkgLst_pnl"));
    ttl = field(this, 440, 70, -220, -290);
    selector = new Stepper(Stepper::Mode::Hold, this);
    selector->setPos(0, -165);
    selector->setRange(1, int(Qrn::CHAPTERS), 1, false);
    selector->setRepeat(500, 50);
    // Steps change only the chapter. The label and Start wait for the release, so a held button
    // does not refresh them at each repeat.
    selector->onStep = [](int v) { Sel::pkgNum = unsigned(v); };
    selector->onRelease = [this](int) { update(); };
    det = field(this, 480, 75, -240, -110);
    bSet = new Toggle(Toggle::Touch::Down, -75, 100, this);
    bSet->setPos(0, 0);
    // The kind and its size table change at once; the label and Start follow when the slide has
    // ended.
    bSet->onChange = [](bool first) {
        Store::dwnTyp = first ? Snd::TYPE_TAF : Snd::TYPE_VER;
        pointSizes();
    };
    bSet->onSlid = [this](bool) { update(); };
    bDwn = new Btn(this);
    bDwn->setArt(QStringLiteral("pkgLst_bDwn"));
    bDwn->setPress(Btn::Press::AtTouch);
    bDwn->setPos(0, 150);
    bDwn->onAct = [this] { start(); };
    bDwnTtl = field(bDwn, 200, 70, -100, -50);
    popDwn = new Pop(bDwn, Anm::ms(1), Anm::ms(1));
    bCcl = new Btn(this);
    bCcl->setArt(QStringLiteral("pkgLst_bCcl"));
    bCcl->setPress(Btn::Press::AtTouch);
    bCcl->setPos(0, 250);
    bCcl->onAct = [this] { cancel(); };
    bCclTtl = field(bCcl, 200, 70, -100, -50);
    loading = new Loading(this);
    loading->setPos(0, -90);
    setPos(300, 480);
}

void Pkg::init()
{
    closeNow();
    bDwn->init();
    bCcl->init();
    loading->init();
}

void Pkg::opening()
{
    // The chapter comes from the list's selection, or may be unset; the selector's range and the
    // size table need one from 1 to CHAPTERS.
    if (Sel::pkgNum < 1 || Sel::pkgNum > Qrn::CHAPTERS)
        Sel::pkgNum = 1;
}

void Pkg::activate()
{
    update();
    ttl->setText(txt({QStringLiteral("pkg"), QStringLiteral("ttl")}));
    style(ttl, 34, 0, 30, -20, Col::Zard_M);
    bCclTtl->setText(txt({QStringLiteral("pkg"), QStringLiteral("bCcl")}));
    style(bCclTtl, 42, 0, 34, -28, Col::Zard_M);
    inButton(bCclTtl);
    bCcl->activate();
    bDwn->activate();
    showSelector(true);
    loading->hide();
    kit::Overlay::activate();
}

void Pkg::deactivate()
{
    bCcl->deactivate();
    bDwn->deactivate();
    selector->deactivate();
    bSet->deactivate();
    kit::Overlay::deactivate();
}

// Shows the choice or makes room for the progress display. The kind and chapter are read back from
// the shared state, so the controls match what was last chosen or touched in the list.
void Pkg::showSelector(bool on)
{
    for (QGraphicsItem* c : {static_cast<QGraphicsItem*>(selector), static_cast<QGraphicsItem*>(bSet), static_cast<QGraphicsItem*>(det)})
        c->setVisible(on);
    if (!on) {
        selector->deactivate();
        bSet->deactivate();
        return;
    }
    // Each showing sets the switch from the kind in force and slides it there.
    selector->layout(Stn::lng);
    selector->init();
    // Set after init, so that the chosen chapter is what stays in the selector.
    selector->setValue(int(Sel::pkgNum));
    style(selector->txt, 60, 16, 50, -14, Col::Siah_H);
    bSet->layout(Stn::lng);
    bSet->tlfTextR->setText(txt({QStringLiteral("pkg"), QStringLiteral("bSet"), QStringLiteral("tlfTextR")}));
    bSet->tlfTextL->setText(txt({QStringLiteral("pkg"), QStringLiteral("bSet"), QStringLiteral("tlfTextL")}));
    for (TextField* t : {bSet->tlfTextR, bSet->tlfTextL})
        style(t, 38, 0, 38, -22, Col::Zersh_M);
    bSet->place();
    bSet->init();
    // The first position stands for TYPE_TAF, the same meaning that onChange gives it.
    bSet->setFirst(Store::dwnTyp == Snd::TYPE_TAF);
    pointSizes();
    det->setText(label());
    style(det, 35, 0, 38, -14, Col::Siah_H);
    selector->activate();
    bSet->activate();
}

QString Pkg::label()
{
    const unsigned c = Sel::pkgNum;
    // The chapter number is the line's index in the table. With no table or no such line the size
    // is empty, and the parentheses hold only the unit.
    const QString size = Dta::pkgSiz ? Dta::pkgSiz->value(int(c)).trimmed() : QString();
    const QString mb = txt({QStringLiteral("pkg"), QStringLiteral("text"), QStringLiteral("mb")});
    if (fa())
        return Dta::value(QStringLiteral("pkgLst"), {QStringLiteral("pkg"), QStringLiteral("text"), QStringLiteral("sureh")})
            + ' ' + Qrn::chpNme(c, Lng::FA) + QStringLiteral(" (") + size + ' ' + mb + ')';
    return Qrn::chpNme(c, Lng::EN) + QStringLiteral(" (") + size + ' ' + mb + ')';
}

bool Pkg::chosenComplete() { return Store::complete(Store::indexOf(Store::folderFor(Store::dwnTyp, Sel::pkgNum))); }

void Pkg::update(bool)
{
    updateStart();
    // The label is hidden during a download and while the panel is closed. Nothing is lost by
    // skipping it, as showSelector writes it again on each showing.
    if (det->isVisible())
        det->setText(label());
}

// Start is offered only when nothing is running and the chosen package is not already complete.
// This is called by the store as well as by update.
void Pkg::updateStart()
{
    if (Store::running() || chosenComplete()) {
        bDwn->deactivate();
        popDwn->hide();
        return;
    }
    bDwnTtl->setText(txt({QStringLiteral("pkg"), QStringLiteral("bDwn"), QStringLiteral("STT_Def")}));
    style(bDwnTtl, 48, 8, 32, -28, Col::Zard_M);
    inButton(bDwnTtl);
    popDwn->show();
    // The list screen updates this panel even while it is hidden, and Start must not take presses
    // then.
    if (isVisible() && !isClosing())
        bDwn->activate();
}

void Pkg::start()
{
    // One download at a time: a second press while the store is running does nothing.
    if (Store::running())
        return;
    bDwn->deactivate();
    popDwn->hide();
    showSelector(false);
    loading->show();
    // Takes back the stop that an earlier cancel may have set, before the download begins.
    Store::stpDwn(false);
    Store::tryToDownload();
}

void Pkg::cancel()
{
    if (!isVisible() || isClosing())
        return;
    // A hidden or shrinking Start means that a download was started or the package is complete,
    // even if nothing is running at this moment. The list may then be out of date, so it is
    // rebuilt; otherwise the panel just closes.
    if (Store::running() || popDwn->state() == Pop::Hidden || popDwn->state() == Pop::Shrinking) {
        Store::stpDwn(true);
        close(true);
        return;
    }
    close(false);
}

void Pkg::close(bool rebuild)
{
    hide();
    // The rebuild waits for Anm::ms(1), so the panel can finish hiding before the screen is
    // replaced.
    if (rebuild)
        Timer::singleShot(Anm::ms(1), this, [] { Mov::reopen(); });
}

void Pkg::setLbl(const QString& text) { loading->setLbl(text); }
void Pkg::setProgress(double fraction) { loading->update(fraction); }
void Pkg::finished() { close(true); }

}
