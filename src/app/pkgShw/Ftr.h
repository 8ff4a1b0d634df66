#pragma once
#include "app/kit/Ftr.h"

namespace kit {
class PopBtn;
}

namespace pkgShw {

// The package screen's footer: Back, and for the chosen file Delete, Select (the reader at
// its verse) and Share. Next and Previous are the list's own, placed here.
class Ftr : public kit::Ftr {
    Q_OBJECT
public:
    explicit Ftr(QGraphicsItem* parent = nullptr);
    void init() override;
    // Delete, Select and Share by the choice.
    void update(bool withBody = true) override;
    // Delete, Select and Share go, whatever the choice (while the player is open).
    void hideChoice();

    kit::BBck* bBck = nullptr;
    kit::PopBtn* bDel = nullptr;
    kit::PopBtn* bSel = nullptr;
    kit::PopBtn* bShr = nullptr;
};

}
