#pragma once
#include "app/shw/bdy/player/Cvr.h"

namespace shw {

// The connecting cover over the board: "Try to connect...", then the download's percentage.
// A tap stops playback and hides it.
class BrdCvr : public Cvr {
    Q_OBJECT
public:
    explicit BrdCvr(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override { listen(true); }
    // Shows anew with the label "Try to connect..."; a cover already shown keeps its label.
    void show();
    // Fades out and then stops taking taps; it still takes them while it fades.
    void hide();
    void setText(const QString& text);

protected:
    void touched() override;
};

}
