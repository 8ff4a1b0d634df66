#pragma once
#include "app/Btn.h"
#include "app/kit/Ftr.h"

namespace chpInt {

// The chapter introduction's footer: Back and Share.
class Ftr : public kit::Ftr {
    Q_OBJECT
public:
    explicit Ftr(QGraphicsItem* parent = nullptr);

    // Back: the wait cover at the touch itself, then the press, then the back move to the reader.
    kit::BBck* bBck = nullptr;
    Btn* bShr = nullptr;
};

}
