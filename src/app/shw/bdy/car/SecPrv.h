#pragma once
#include "app/shw/bdy/car/CarBtn.h"

namespace shw {

// Skip back 15 s; the skip itself comes with the audio engine, the press is its own.
class SecPrv : public CarBtn {
    Q_OBJECT
public:
    explicit SecPrv(QGraphicsItem* parent = nullptr) : CarBtn(QStringLiteral("shw_carPrv"), parent) {}
};

}
