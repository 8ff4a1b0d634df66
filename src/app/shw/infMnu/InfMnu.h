#pragma once
#include "Btn.h"
#include "Prt.h"

namespace shw {

class BOk : public Btn {
    Q_OBJECT
public:
    explicit BOk(QGraphicsItem* parent = nullptr) : Btn(parent) {}
};

// The info menu: where the verse on screen stands in the whole Quran.
class InfMnu : public Prt {
    Q_OBJECT
public:
    explicit InfMnu(QGraphicsItem* parent = nullptr) : Prt(parent), bOk(new BOk(this)) { setVisible(false); }
    void show() {}
    void hide() {}
    BOk* bOk;
};

}
