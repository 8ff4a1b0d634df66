#pragma once
#include "app/shw/bdy/car/CarBtn.h"

namespace shw {

// Skip forward 15 s, when its press ends; a paused player plays on from there.
class SecNxt : public CarBtn {
    Q_OBJECT
public:
    explicit SecNxt(QGraphicsItem* parent = nullptr) : CarBtn(QStringLiteral("shw_carNxt"), parent) {}

protected:
    void act() override;
};

}
