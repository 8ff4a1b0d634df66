/*
 * Holds items with their cells and moves one highlight among them. add() fills the list that the
 * other methods walk, and setSelection() looks up the cell, shows the highlight, tells the owner
 * and then starts the slide.
 */
#include "app/kit/Selector.h"
#include "app/kit/Item.h"
#include "ast/Anm.h"
#include "plat/Tween.h"

namespace kit {

Selector::Selector(QGraphicsItem* parent, const QString& highlightArt) : Prt(parent)
{
    // The highlight lies behind the items.
    selBg = new Clip(this);
    selBg->setArt(highlightArt);
    selBg->setVisible(false);
}

void Selector::add(Item* item, QPointF cell)
{
    if (!item)
        return;
    // Only the first item places the highlight, so later ones leave it there.
    if (cells.isEmpty())
        selBg->setPos(cell);
    cells.append({item, cell});
    item->setPos(cell);
}

void Selector::init()
{
    selBg->setVisible(false);
    for (Item* i : all())
        i->init();
}

void Selector::activate()
{
    for (Item* i : all())
        i->activate();
}

void Selector::deactivate()
{
    for (Item* i : all())
        i->deactivate();
}

std::optional<QPointF> Selector::cellOf(const QString& id) const
{
    // If two items share an id, the one added first is found.
    for (const auto& [i, at] : cells)
        if (i->id == id)
            return at;
    return std::nullopt;
}

QList<Item*> Selector::all() const
{
    QList<Item*> out;
    for (const auto& c : cells)
        out.append(c.first);
    return out;
}

bool Selector::setSelection(const QString& id)
{
    const std::optional<QPointF> to = cellOf(id);
    if (!to)
        return false;
    selBg->setVisible(true);
    if (onPick)
        onPick(id);
    // A slide still under way would go on writing pos against the new one.
    Tween::stopAllOf(selBg);
    Tween::play(Tween::to(selBg, "pos", *to, Anm::ms(0.5), QEasingCurve::OutQuad), selBg);
    return true;
}

}
