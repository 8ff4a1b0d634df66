#pragma once
#include "app/Prt.h"

class Btn;
class Pop;

namespace favLst {

// The favourites' footer: Back, Delete all, Select (Next and Previous belong to the list).
class Ftr : public Prt {
    Q_OBJECT
public:
    explicit Ftr(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;
    // Delete all while the list holds entries, Select while a row is selected.
    void update(bool withBody = true) override;

    Btn* bBck = nullptr;
    Btn* bDel = nullptr;
    Btn* bSel = nullptr;

private:
    void fade(Btn* b, bool on);
    Pop* popSel = nullptr;
    bool active = false;
    bool delOn = false;
};

}
