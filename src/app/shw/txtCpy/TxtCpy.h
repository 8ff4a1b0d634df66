#pragma once
#include "Btn.h"
#include "Prt.h"

namespace shw {

class BCcl : public Btn {
    Q_OBJECT
public:
    explicit BCcl(QGraphicsItem* parent = nullptr) : Btn(parent) {}
};

// The share and copy dialog.
class TxtCpy : public Prt {
    Q_OBJECT
public:
    explicit TxtCpy(QGraphicsItem* parent = nullptr) : Prt(parent), bCcl(new BCcl(this)) { setVisible(false); }
    void show() {}
    void hide() {}
    BCcl* bCcl;
};

}
