#pragma once
#include "app/abt/Panel.h"

namespace abt {

class BLrg;

// The About menu: its four large buttons, in the order of the screen's button list. Hiding
// it leaves its buttons listening; a hidden menu takes no touches.
class Mnu : public Panel {
    Q_OBJECT
public:
    explicit Mnu(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;
    void show();
    void hide();
    QList<BLrg*> btns;
};

}
