/*
 * Draws one row of the saved-package list from the shared Pkg::lst and mirrors it for Persian.
 * fill places, styles and sets the three texts for a list index, and an index outside the list
 * leaves them blank. The folder button runs separately: showOpen pops it in or out with the
 * selection, while activate and deactivate decide whether it takes presses.
 */
#include "app/pkgLst/BItm.h"
#include "app/kit/FitText.h"
#include "app/Btn.h"
#include "app/kit/Pop.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Fx.h"
#include "ast/Lng.h"
#include "ast/Pkg.h"
#include "ast/Qrn.h"
#include "ast/Stn.h"
#include "plat/TextField.h"

namespace pkgLst {

namespace {
TextField* field(QGraphicsItem* parent, qreal w)
{
    auto* t = new TextField(parent);
    // Taller than the row's text, for the glyphs the English shift lowers; a Persian word's
    // first letter reaches a little past its start.
    t->setSize(w, 80);
    t->setInnerMargins(2, 0, 2, 0);
    t->setWordWrap(false);
    t->setAcceptedMouseButtons(Qt::NoButton);
    return t;
}
}

BItm::BItm(int number, QGraphicsItem* parent) : PagedListRow(number, parent)
{
    txtChp = field(this, 100);
    txtDet = field(this, 300);
    txtCnt = field(this, 90);
    bOpn = new Btn(this);
    bOpn->setArt(QStringLiteral("pkgLst_bOpn"));
    bOpn->setPress(Btn::Press::AtTouch);
    // Starts hidden at scale 0; showOpen brings it up through popOpn.
    bOpn->setVisible(false);
    bOpn->setScaleXY(0);
    popOpn = new Pop(bOpn, Anm::ms(1), Anm::ms(1), 0, Fx::darkRed());
}

QString BItm::detail(int index)
{
    if (index < 0 || index >= Pkg::lst.size())
        return QString();
    const Pkg::Folder& f = Pkg::lst[index];
    return Qrn::chpNme(f.chp, Stn::lng) + ' '
        + Dta::get(QStringLiteral("pkgLst"), {QStringLiteral("pkg"), QStringLiteral("text"), f.kind});
}

// The order of the tests matters: an "ssn" folder gets its fixed word whether complete or not, a
// complete folder gets no text, and the others get a figure such as "12/40".
QString BItm::count(int index)
{
    if (index < 0 || index >= Pkg::lst.size())
        return QString();
    if (Pkg::lst[index].kind == QLatin1String("ssn"))
        return Dta::get(QStringLiteral("pkgLst"), {QStringLiteral("pkg"), QStringLiteral("text"), QStringLiteral("old")});
    if (Pkg::complete(index))
        return QString();
    return QString::number(Pkg::lstSub.value(index)) + '/' + QString::number(Pkg::lstSubTtl.value(index));
}

void BItm::fill(int index, const QString& lng)
{
    const bool fa = lng == Lng::FA;
    // The number at the start of the reading direction, the folder button at its end.
    const qreal dir = fa ? -1 : 1;
    // Half the field's width is taken off so that dir mirrors the centre, not the left edge:
    // English is centred on -235 (left edge -285), Persian on 235 (left edge 185).
    txtChp->setPos(-dir * 235 - 50, -30);
    // The name a word space clear of the number.
    txtDet->setPos(fa ? -130 : -180, -30);
    // Centred on 165 or -165 in the same way, with 45 as half of the width of 90.
    txtCnt->setPos(dir * 165 - 45, -30);
    bOpn->setPos(dir * 250, 0);
    if (fa) {
        Fnt::setFont(txtChp, Fnt::TITR, 55, 20, Col::Zersh_M, Aln::C);
        Fnt::setFont(txtDet, Fnt::TITR, 30, 4, Col::Zersh_H, Aln::R);
        Fnt::setFont(txtCnt, Fnt::TITR, 28, -7, Col::Zersh_M, Aln::C);
    } else {
        Fnt::setFont(txtChp, Fnt::FRANKLIN, 50, -7, Col::Zersh_M, Aln::C);
        Fnt::setFont(txtDet, Fnt::FRANKLIN, 28, -17, Col::Zersh_H, Aln::L);
        Fnt::setFont(txtCnt, Fnt::FRANKLIN, 26, -20, Col::Zersh_M, Aln::C);
    }
    txtChp->setText(index >= 0 && index < Pkg::lst.size() ? QString::number(Pkg::lst[index].chp) : QString());
    txtDet->setText(detail(index));
    txtCnt->setText(count(index));
    // Fitted after the font and text are set, as both decide how wide the count runs.
    kit::FitText::fit(txtCnt, -30, txtCnt->width());
    // In the middle of the row, where its highlight is.
    for (TextField* t : {txtChp, txtDet, txtCnt})
        kit::FitText::centre(t, 0);
}

// A row selected while inactive has its button on show but not taking presses; this is where the
// button catches up.
void BItm::activate()
{
    active = true;
    PagedListRow::activate();
    if (isSelected())
        bOpn->activate();
}

void BItm::deactivate()
{
    active = false;
    PagedListRow::deactivate();
    bOpn->deactivate();
}

// Can be called while the row is inactive: the button then appears, but takes presses only once
// activate has run. On the way out it stops taking presses before it starts to hide.
void BItm::showOpen(bool on)
{
    if (on) {
        popOpn->show();
        if (active)
            bOpn->activate();
    } else {
        bOpn->deactivate();
        popOpn->hide();
    }
}

}
