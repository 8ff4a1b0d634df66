#pragma once
#include "app/Btn.h"

namespace shw {

// The board's play/pause button: frames "play" (shown while paused) and "pause" (while
// playing). show and hide switch its taps only, each once in a row; the icon stays.
class PlyPus : public Btn {
    Q_OBJECT
public:
    explicit PlyPus(QGraphicsItem* parent = nullptr);
    void show();
    void hide();
    void setIcon(const QString& icon);

protected:
    // Acts on touch-down with a tint: resumes a paused verse, else pauses it.
    void touched(QPointF scenePos) override;

private:
    bool shown = false;
    bool hidden = false;
};

}
