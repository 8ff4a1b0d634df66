#pragma once
#include "app/shw/bdy/player/SelBtn.h"

namespace shw {

// The audio-source selector's start button, in the player panel while the selector is open:
// records that an audio kind has been chosen, closes the selector and plays the verse.
class BtnStt : public SelBtn {
    Q_OBJECT
public:
    explicit BtnStt(QGraphicsItem* parent = nullptr);
    void init() override;

protected:
    void act() override;
};

}
