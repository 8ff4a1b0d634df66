#pragma once
#include <QObject>
#include <QPointF>
#include <functional>

class Clip;

// The tap of a control that lies in a scrolling area: the touch ends at the first release
// over the control or the moment the finger leaves it, whichever comes first, and counts as a
// tap only when it has moved less than 3 units up or down since the touch-down (sideways
// movement does not count). A touch that is not a tap does nothing: the area scrolls instead.
class ScrollTap : public QObject {
    Q_OBJECT
public:
    static constexpr qreal SLOP = 3;
    ScrollTap(Clip* control, std::function<void()> onTap);
    // Whether the end of the touch at that scene position counts as a tap.
    bool isTap(QPointF scenePos) const;
    bool isTouching() const { return touching; }

private:
    void end(QPointF scenePos);
    Clip* c;
    std::function<void()> tapped;
    bool touching = false;
    qreal downY = 0;
};
