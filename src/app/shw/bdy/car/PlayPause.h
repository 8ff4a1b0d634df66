#pragma once
#include "app/shw/bdy/car/CarBtn.h"

namespace shw {

// The car-mode play/pause button: frames "play" (shown while paused) and "pause" (while
// playing); it stays on the frame it is sent to. A touch-down plays when paused and pauses
// otherwise, with a tint; the icon follows the player's reports, not the touch.
class PlayPause : public CarBtn {
    Q_OBJECT
public:
    explicit PlayPause(QGraphicsItem* parent = nullptr);
    void setIcon(const QString& icon);

protected:
    void touched(QPointF scenePos) override;
};

}
