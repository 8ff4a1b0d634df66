#pragma once
#include "plat/Clip.h"
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <array>

class Stage;
class Timer;

// A touch scroll area: an invisible rectangle placed in a layout beside the content it
// scrolls, in the same parent. It clips the content (its item) to its own rectangle and lets
// the finger drag it, one to one inside the bounds and with resistance past an edge; after
// release the content flings on, slows down and comes back to the nearer edge.
//
// While on (scrollOn) it listens to every touch-down on the stage: any touch stops its flings
// and pulls content that lies past its start edge back to the start; a touch inside the area
// starts a drag that runs on frame ticks until the release. The fling runs on its own
// 8.3 ms tick, one per axis. The area takes no taps itself: hosts count a touch as a tap when
// the pointer moved less than 3 px (Clip::TAP_SLOP).
//
// On a desktop a mouse wheel or a touchpad's scroll over the area can move the content too,
// along the axes the host gives it (setWheel): it stops the flings of those axes and moves the
// content by the scroll's distance, no further than the edge it moves towards (content that
// already lies past that edge stays where it is).
//
// Positions along an axis: the start position S is the zero point (where the item lay when it
// was set), the end position E = S - (item size - area size), where the item's far edge meets
// the area's far edge. For content shorter than the area E lies beyond S, so such content
// counts as past an edge wherever it lies; its flings come to rest at S.
//
// The direction is the property "type". Its getter is scrollType(), not type():
// QGraphicsItem::type() is the item's class id for qgraphicsitem_cast and keeps that meaning.
class IOSScrollArea : public Clip {
    Q_OBJECT
    Q_PROPERTY(int type READ scrollType WRITE setType)
public:
    static constexpr int VERTICAL = 1;
    static constexpr int HORIZONTAL = 2;
    static constexpr qreal MOMENTUM_DEFAULT = 0.276; // slowing of a fling, px per tick
    static constexpr qreal MOMENTUM_HASTE = 1.84;    // pull back past an edge, px per tick
    static constexpr qreal MOMENTUM_CHUNK = 20;      // px per tick above which a fling past an edge is divided by MOMENTUM_HASTE
    static constexpr qreal TICK_MS = 8.3;            // fling tick
    static constexpr qreal FLING_MIN = 3;            // smallest release speed, px per frame, that flings
    static constexpr qreal RESISTANCE = 0.5;         // share of the overshoot taken off a drag each frame

    enum Edge { NONE = 0, START, END };
    Q_ENUM(Edge)

    enum { Type = UserType + 1114 };
    int type() const override { return Type; }

    explicit IOSScrollArea(QGraphicsItem* parent = nullptr);
    ~IOSScrollArea() override;

    // The area's rectangle: (0, 0, w, h) in its own coordinates, placed by setPos.
    void setSize(qreal w, qreal h);

    // VERTICAL (default), HORIZONTAL or both (3); anything else throws std::invalid_argument.
    void setType(int t);
    int scrollType() const { return dir; }

    // Sets the content: records its position as the zero point and masks it to the area's
    // rectangle. Throws std::invalid_argument for no item or a name no sibling clip bears.
    void setItem(Clip* c);
    void setItem(const QString& siblingName);
    Clip* item() const { return content; }

    // The axes (VERTICAL, HORIZONTAL or both) a wheel or touchpad scroll over the area moves
    // the content along; 0, the default, leaves the wheel alone. Anything else throws
    // std::invalid_argument.
    void setWheel(int axes);
    int wheelAxes() const { return wheelDir; }

    void scrollOn();  // listen for touch-down (and the wheel) on the stage
    void scrollOff(); // stop listening; a drag ends without a fling, a running fling goes on
    // After the host resized the area and set the item again: removes the mask of the
    // previous assignment and puts the zero point at (0, 0). Hides QGraphicsItem::update();
    // repaint through the base class if ever needed (the area draws nothing).
    void update();

    QPointF zero() const { return zeroPt; }
    Edge stress(Qt::Orientation axis) const; // START past the start edge, END past the end edge
    Edge at(Qt::Orientation axis) const;     // the nearer edge
    qreal startPos(Qt::Orientation axis) const;
    qreal endPos(Qt::Orientation axis) const;

    bool listening() const { return bool(downConn); }
    bool dragging() const { return holding; }
    bool flinging() const;
    bool flinging(Qt::Orientation axis) const;
    qreal speed(Qt::Orientation axis) const; // the fling's current speed, px per tick

signals:
    void scrolled(); // the area moved the item

private:
    struct Fling {
        Timer* timer = nullptr;
        qint64 startMs = 0;
        qint64 done = 0; // ticks run since startMs
        qreal v = 0;
        int sign = 0;    // of the speed at release
    };
    static constexpr int X = 0, Y = 1;
    static int axisOf(Qt::Orientation o) { return o == Qt::Horizontal ? X : Y; }
    bool includes(int a) const { return dir & (a == X ? HORIZONTAL : VERTICAL); }
    qreal posOn(int a) const;
    void putOn(int a, qreal p);
    qreal startOn(int a) const;
    qreal endOn(int a) const;
    Edge stressOn(int a) const;
    Edge atOn(int a) const;

    Stage* stage() const;
    void onDown(QPointF p);
    void onFrame();
    void onUp(QPointF p);
    void onWheel(QPointF p, QPointF by);
    void endDrag();
    void startFling(int a, qreal v);
    void stopFling(int a);
    void onFlingTimer(int a);
    bool flingTick(int a); // true when the fling has stopped

    int dir = VERTICAL;
    int wheelDir = 0;
    QPointer<Clip> content;
    QPointF zeroPt;
    QGraphicsItem* madeMask = nullptr; // by the latest assignment
    // The mask of the previous assignment, for update(); compared, never followed.
    QPointer<Clip> prevItem;
    QGraphicsItem* prevMask = nullptr;

    QMetaObject::Connection downConn, wheelConn, moveConn, upConn, frameConn;
    bool holding = false; // a drag runs and holds the frame tick
    QPointF downPt, pointer, origin;
    std::array<QPointF, 2> moves; // the last two per-frame steps of the drag, latest last
    int moveCount = 0;

    std::array<Fling, 2> flings;
};
