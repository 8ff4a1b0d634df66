#pragma once
#include "app/Prt.h"

class Btn;

namespace kit {
class PopBtn;
}

namespace pkgShw {

// The package screen's footer: Back, and for the chosen file Delete, Select (the reader at
// its verse) and Share. Next and Previous are the list's own, placed here.
class Ftr : public Prt {
    Q_OBJECT
public:
    explicit Ftr(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;
    // Delete, Select and Share by the choice.
    void update(bool withBody = true) override;
    // Delete, Select and Share go, whatever the choice (while the player is open).
    void hideChoice();
    void layout(const QString& lng);

    Btn* bBck = nullptr;
    kit::PopBtn* bDel = nullptr;
    kit::PopBtn* bSel = nullptr;
    kit::PopBtn* bShr = nullptr;

private:
    bool active = false;
};

}
