#pragma once
#include "app/shw/pgeMnu/MnuBtn.h"

namespace shw {

// The OK of the page and word menus: hidden at each opening until an item is chosen, then
// shown at once, without animation.
class MnuOk : public MnuBtn {
    Q_OBJECT
public:
    MnuOk(QGraphicsItem* menu, const QString& group) : MnuBtn(menu, group, QStringLiteral("bOk")) {}
    // Button, hidden.
    void init() override;
    // When hidden: label, font and listening, and shown.
    void show();
};

}
