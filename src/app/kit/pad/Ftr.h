#pragma once
#include "app/kit/Ftr.h"

namespace kit::pad {

class BSel;

// A pad's footer: back, home and Select.
class Ftr : public kit::Ftr {
    Q_OBJECT
public:
    explicit Ftr(QGraphicsItem* parent = nullptr);
    kit::BBck* bBck = nullptr;
    Btn* bHme = nullptr;
    BSel* bSel = nullptr;
};

}
