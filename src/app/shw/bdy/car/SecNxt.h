#pragma once
#include "app/shw/bdy/car/CarBtn.h"

namespace shw {

// Skip forward 15 s; the skip itself comes with the audio engine, the press is its own.
class SecNxt : public CarBtn {
    Q_OBJECT
public:
    explicit SecNxt(QGraphicsItem* parent = nullptr) : CarBtn(QStringLiteral("shw_carNxt"), parent) {}
};

}
