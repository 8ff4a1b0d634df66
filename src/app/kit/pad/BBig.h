/*
 * Fixes the label width at 379, above the 200 at which BKey changes to its wide art.
 */
#pragma once
#include "app/kit/pad/BKey.h"

namespace kit::pad {

// The wide digit key, 0.
class BBig : public BKey {
    Q_OBJECT
public:
    BBig(unsigned digit, QGraphicsItem* parent = nullptr) : BKey(digit, 379, parent) {}
};

}
