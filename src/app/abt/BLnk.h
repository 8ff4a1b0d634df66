#pragma once
#include "app/Btn.h"
#include <functional>

class TextField;

namespace abt {

// A link button of the About panels: opens its address in the system browser, at the
// touch-down (or, with a label, at the end of its press).
class BLnk : public Btn {
    Q_OBJECT
public:
    BLnk(const QString& mark, std::function<QString()> link, bool atTouch, QGraphicsItem* parent = nullptr);
    std::function<QString()> link;
    TextField* txtLbl = nullptr;

protected:
    void act() override;
};

}
