#pragma once
#include "app/Prt.h"

namespace kit::pad {

class BClr;
class Dgts;
class Info;

// A pad's body: the digit keys, the clear key and the boards.
class Bdy : public Prt {
    Q_OBJECT
public:
    explicit Bdy(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;
    Dgts* dgts = nullptr;
    BClr* bClr = nullptr;
    Info* info = nullptr;
};

}
