#pragma once
#include "app/shw/bdy/player/Cvr.h"

namespace shw {

// The idle cover, "Play Audio File", shown while nothing plays. A tap plays the verse on
// screen when an audio kind has been chosen, and otherwise opens the audio-source selector.
// It takes no taps while the reader is maximised; a second touch during the press of the
// first is the same touch, so a double tap loads once.
class TopCvr : public Cvr {
    Q_OBJECT
public:
    explicit TopCvr(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void show();
    void hide();

protected:
    void touched() override;

private:
    bool pressing = false; // a touch's press runs; touches until it ends are one touch
};

}
