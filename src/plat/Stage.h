#pragma once
#include <QGraphicsScene>
#include <QPointF>

// The stage: the scene of the 600 x 1000 design space. Besides delivering touches to the
// clips under them, it reports every touch-down, move and release anywhere on it, in design
// units, after the clips have had theirs; and every turn of a mouse wheel or scroll on a
// touchpad that no clip took.
class Stage : public QGraphicsScene {
    Q_OBJECT
public:
    static constexpr qreal W = 600;
    static constexpr qreal H = 1000;
    // An x laid out for left to right, mirrored about the middle of the stage when rtl: where
    // the same place stands in the right-to-left look.
    static constexpr qreal mirrorX(qreal x, bool rtl) { return rtl ? W - x : x; }
    explicit Stage(QObject* parent = nullptr);
    ~Stage() override;
    static Stage* i(); // the app's stage, once made
    // Design units one notch of a mouse wheel scrolls.
    static constexpr qreal WHEEL_NOTCH = 60;

signals:
    void down(QPointF p);
    void move(QPointF p);
    void up(QPointF p);
    // A wheel or touchpad scroll at p: how far it moves content, in design units (positive x
    // to the right, positive y downwards, as a finger dragging the content would).
    void wheel(QPointF p, QPointF by);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* e) override;
    void wheelEvent(QGraphicsSceneWheelEvent* e) override;
    bool event(QEvent* e) override;

private:
    bool touching = false;
};
