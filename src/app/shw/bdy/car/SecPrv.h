#pragma once
#include "app/shw/bdy/car/CarBtn.h"

namespace shw {

// Skip back 15 s, when its press ends; a paused player plays on from there.
class SecPrv : public CarBtn {
    Q_OBJECT
public:
    explicit SecPrv(QGraphicsItem* parent = nullptr) : CarBtn(QStringLiteral("shw_carPrv"), parent) {}

protected:
    void act() override;
};

}
