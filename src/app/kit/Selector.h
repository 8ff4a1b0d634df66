#pragma once
#include "app/Prt.h"
#include <QPointF>
#include <QString>
#include <functional>
#include <optional>

namespace kit {

class Item;

// Items standing at their cells, and a highlight behind the item picked last. Picking an item
// shows the highlight where it was last left and slides it to the item's cell in 0.25 s; the
// owner hears of each pick (onPick), and an id of no item changes nothing. The highlight
// first stands on the first cell.
class Selector : public Prt {
    Q_OBJECT
public:
    // highlightArt: the drawing of the highlight.
    Selector(QGraphicsItem* parent, const QString& highlightArt);
    // Places an item at its cell, in the selector's coordinates.
    void add(Item* item, QPointF cell);
    // The highlight hidden, then each item's init.
    void init() override;
    void activate() override;
    void deactivate() override;
    // Picks the item of the id; false, and nothing done, for an id of no item.
    bool setSelection(const QString& id);
    std::optional<QPointF> cellOf(const QString& id) const;
    QList<Item*> all() const;

    // Told after the highlight shows and before it slides.
    std::function<void(const QString& id)> onPick;
    Clip* selBg = nullptr;

private:
    QList<std::pair<Item*, QPointF>> cells;
};

}
