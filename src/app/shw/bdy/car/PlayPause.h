#pragma once
#include "app/shw/bdy/car/CarBtn.h"

namespace shw {

// The car-mode play/pause button: frames "play" (shown while paused) and "pause" (while
// playing); it stays on the frame it is sent to.
class PlayPause : public CarBtn {
    Q_OBJECT
public:
    explicit PlayPause(QGraphicsItem* parent = nullptr);
    void setIcon(const QString& icon);

protected:
    // Acts on touch-down with a tint; the play and pause themselves come with the audio engine.
    void touched(QPointF scenePos) override;
};

}
