#include "app/rutShw/bdy/Bdy.h"
#include "app/kit/Board.h"
#include "app/kit/LongText.h"
#include "app/rutShw/RutShw.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Pge.h"
#include "ast/Rut.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "plat/TextField.h"

namespace rutShw {

namespace {
const QRectF WINDOW(19, 250, 562, 630); // the forms' window
}

Bdy::Bdy(QGraphicsItem* parent) : Prt(parent)
{
    sharh = new kit::LongText(WINDOW.width(), WINDOW.height(), this);
    sharh->setPos(WINDOW.topLeft());
    brdTotal = new kit::Board(this);
    brdTotal->setPos(300, 182);
    connect(sharh->tlfText, &TextField::doubleClicked, this, [this](int) {
        if (listening)
            if (const QString f = formAt(sharh->tlfText->text(), sharh->tlfText->selectionStart()); !f.isEmpty())
                RutShw::search(f);
    });
}

QString Bdy::formAt(const QString& t, int i)
{
    if (i < 0 || i >= t.size())
        return {};
    const int from = int(t.lastIndexOf(QLatin1Char(' '), i)) + 1;
    const qsizetype sp = t.indexOf(QLatin1Char(' '), i);
    const int to = sp < 0 ? int(t.size()) - 1 : int(sp) - 1;
    // A stretch of one letter is a form too.
    if (from > to)
        return {};
    QString f = t.mid(from, to - from + 1);
    f.remove(QLatin1Char('\n'));
    return f;
}

void Bdy::dblTapAt(int index)
{
    if (!listening || !sharh->tlfText->selectWordAt(index))
        return;
    emit sharh->tlfText->doubleClicked(index);
}

void Bdy::init()
{
    // The forms, then the count board.
    TextField* t = sharh->tlfText;
    t->setSelectable(false);
    const QString forms = Rut::getWrds(Sel::serTxtRut);
    // The forms are Arabic: they run right to left in both interfaces (a left-to-right
    // paragraph of them lays out the same words, but its justified lines tear letters apart).
    Fnt::setFont(t, Fnt::ZAR, 50, -30, Col::Siah_H, Aln::J, 95, true, true);
    sharh->setText(forms + QStringLiteral("\n"));
    // Every second form in the other colour; forms lie one space apart.
    int at = 0, k = 0;
    for (const QString& f : forms.split(QLatin1Char(' '))) {
        if (k++ % 2 == 1) {
            TextField::Format fmt;
            fmt.colour = EVEN;
            t->setFormat(at, at + int(f.size()), fmt);
        }
        at += int(f.size()) + 1;
    }
    brdTotal->set(Dta::get(Pge::P_RutShw, {QStringLiteral("lbl"), QStringLiteral("brdTotal")}),
                  QString::number(Rut::getTtl(Sel::serTxtRut)));
    brdTotal->init();
}

void Bdy::activate()
{
    sharh->activate();
    sharh->tlfText->setSelectable(true);
    listening = true;
}

void Bdy::deactivate()
{
    listening = false;
    sharh->tlfText->setSelectable(false);
    sharh->deactivate();
}

}
