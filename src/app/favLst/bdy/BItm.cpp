/*
 * Draws one favourites row from its stored entry and mirrors the layout for Persian. fill also
 * keeps the parsed chapter and verse in the row, where the list screen picks them up on selection,
 * and showDel fades the row's delete button with the selection.
 */
#include "app/favLst/bdy/BItm.h"
#include "app/Btn.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fav.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Sel.h"
#include "plat/TextField.h"
#include "plat/Tween.h"

namespace favLst {

BItm::BItm(int number, QGraphicsItem* parent) : PagedListRow(number, parent)
{
    txtTyp = new TextField(this);
    txtTyp->setSize(90, 74);
    txtTyp->setWordWrap(false);
    // The texts take no mouse buttons, so a touch on them goes to the row underneath.
    txtTyp->setAcceptedMouseButtons(Qt::NoButton);
    txtDet = new TextField(this);
    txtDet->setSize(380, 74);
    // A Persian word's first letter reaches a little past its start.
    txtDet->setInnerMargins(3, 0, 3, 0);
    txtDet->setWordWrap(false);
    txtDet->setAcceptedMouseButtons(Qt::NoButton);
    bDel = new Btn(this);
    bDel->setArt(QStringLiteral("favLst_bDel"));
    bDel->setPress(Btn::Press::AtTouch);
    bDel->setScaleXY(0.75);
    bDel->setVisible(false);
    bDel->setOpacity(0);
}

QPair<unsigned, unsigned> BItm::split(const QString& entry)
{
    // "2:255" gives 2 and 255; "2" alone gives 2 and 0, as the missing second part is empty.
    return {Sel::num(entry.section(QLatin1Char(':'), 0, 0)), Sel::num(entry.section(QLatin1Char(':'), 1, 1))};
}

QString BItm::label(const QString& entry, const QString& lng)
{
    const auto [c, v] = split(entry);
    const QList<Xml> chapters = Dta::qrnChp.children(QStringLiteral("chp"));
    // An entry that names no chapter of the table shows as it is written.
    if (c < 1 || c > unsigned(chapters.size()))
        return entry;
    // Chapters count from 1 and the list from 0, so chapter 2 is chapters[1]. A language other
    // than Persian takes the English name.
    const QString nme = chapters[qsizetype(c) - 1].child(lng == Lng::FA ? Lng::FA : Lng::EN).text();
    return nme + QStringLiteral(": ") + QString::number(v);
}

void BItm::fill(int index, const QString& lng)
{
    // value() gives an empty string for an index past the end, so such a row gets chapter 0, verse
    // 0 and an empty label.
    const QString entry = Fav::lst.value(index);
    const auto cv = split(entry);
    chp = cv.first;
    ver = cv.second;
    const bool fa = lng == Lng::FA;
    Fnt::setFont(txtTyp, lng, fa ? Fnt::TITR : Fnt::FRANKLIN, 55, fa ? 20 : -7, Col::Zersh_M, Aln::C);
    Fnt::setFont(txtDet, lng, fa ? Fnt::TITR : Fnt::FRANKLIN, 30, fa ? 4 : -17, Col::Siah_H, fa ? Aln::R : Aln::L);
    txtTyp->setText(QString::number(index + 1));
    txtDet->setText(label(entry, lng));
    // The number where lines start, the delete button where they end.
    txtTyp->setPos(fa ? 195 : -285, -37 + (fa ? 0 : -2));
    txtDet->setPos(fa ? -195 : -185, -37 + (fa ? 14 : 6));
    bDel->setPos(fa ? -250 : 250, 0);
}

void BItm::showDel(bool on)
{
    // The active flag stands for the wanted state, so repeated updates do not restart the fade.
    if (on == bDel->isActive())
        return;
    // A fade still running is stopped first, lest the end of an old fade-out hide a button that
    // has just been shown again.
    Tween::stopAllOf(bDel);
    if (on) {
        bDel->init();
        bDel->setVisible(true);
        bDel->activate();
    } else {
        // Deactivated at once, before the fade-out has run.
        bDel->deactivate();
    }
    Tween::play(Tween::to(bDel, "alpha", on ? 1.0 : 0.0, Anm::ms(1)), bDel, [this, on] {
        if (!on)
            bDel->setVisible(false);
    });
}

}
