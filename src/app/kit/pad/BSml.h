#pragma once
#include "app/kit/pad/BKey.h"

namespace kit::pad {

// A small digit key, 1 to 9.
class BSml : public BKey {
    Q_OBJECT
public:
    BSml(unsigned digit, QGraphicsItem* parent = nullptr) : BKey(digit, 180, parent) {}
};

}
