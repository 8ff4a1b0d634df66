#pragma once
#include "app/kit/Ftr.h"

class Pop;

namespace favLst {

// The favourites' footer: Back, Delete all, Select (Next and Previous belong to the list).
class Ftr : public kit::Ftr {
    Q_OBJECT
public:
    explicit Ftr(QGraphicsItem* parent = nullptr);
    // Delete all while the list holds entries, Select while a row is selected.
    void update(bool withBody = true) override;

    kit::BBck* bBck = nullptr;
    Btn* bDel = nullptr;
    Btn* bSel = nullptr;

private:
    void fade(Btn* b, bool on);
    Pop* popSel = nullptr;
    bool delOn = false;
};

}
