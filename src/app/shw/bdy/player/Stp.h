#pragma once
#include "app/Prt.h"

namespace shw {

// The board's stop control, with the in-app player only: a touch-down ends the play session
// (the panel then goes idle on the player's notice).
class Stp : public Prt {
    Q_OBJECT
public:
    explicit Stp(QGraphicsItem* parent = nullptr);
    // Its touches are switched only while the in-app player is in use.
    void activate() override;
    void deactivate() override;
};

}
