#pragma once
#include "app/Btn.h"

namespace abt {

// The About screen's back: at the touch-down it closes a panel that shows and brings the
// menu back; with the menu showing it presses and then leads home.
class BBck : public Btn {
    Q_OBJECT
public:
    explicit BBck(QGraphicsItem* parent = nullptr);
    void doBtn() override;

protected:
    void act() override;
};

}
