#pragma once
#include "app/Btn.h"

namespace shw {

// The audio-source selector's start button, in the player panel while the selector is open:
// records that an audio kind has been chosen, closes the selector and plays the verse.
class BtnStt : public Btn {
    Q_OBJECT
public:
    explicit BtnStt(QGraphicsItem* parent = nullptr);
    void init() override;
    // When invisible: listens and grows in from scale 0 and transparent over 0.5 s.
    void show();
    // Deaf and invisible at once.
    void hide();

protected:
    void act() override;
};

}
