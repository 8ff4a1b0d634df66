#pragma once
#include "app/Btn.h"

namespace kit {

class Selector;

// An item of a selector, known by its id. A touch-down plays the standard press; when the
// press ends, and only while the item is on the current screen, its selector picks it.
class Item : public Btn {
    Q_OBJECT
public:
    Item(Selector* selector, const QString& id);
    const QString id;

protected:
    void act() override;
    Selector* selector;
};

}
