/*
 * Draws the selection as a clip below the row's other children and fades it by opacity, keeping it
 * invisible while unselected.
 */
#include "app/kit/PagedListRow.h"
#include "ast/Anm.h"
#include "plat/Tween.h"

PagedListRow::PagedListRow(int number, QGraphicsItem* parent) : Prt(parent), num(number)
{
    setBox(QRectF(-295, -37, 590, 74));
    selBg = new Clip(this);
    selBg->setArt(QStringLiteral("kit_rowSelBg"));
    selBg->setZValue(-1);
    selBg->setVisible(false);
    selBg->setOpacity(0);
}

void PagedListRow::fill(int, const QString&) {}

void PagedListRow::setSelected(bool on)
{
    // The list calls this for its rows at every selection change, so an unchanged row must not
    // restart its fade.
    if (on == selected)
        return;
    selected = on;
    Tween::stopAllOf(selBg);
    if (on)
        selBg->setVisible(true);
    Tween::play(Tween::to(selBg, "alpha", on ? 1.0 : 0.0, Anm::ms(1)), selBg, [this, on] {
        if (!on)
            selBg->setVisible(false);
    });
}
