#pragma once
#include <QColor>
#include <QGraphicsObject>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>

class Tint;

// The app's display object. A clip has frames, numbered from 1 and optionally labelled; a
// frame is a look: a drawing (named art), a filled box, and children shown only on it.
// Children added without a frame show on every frame. Alpha, x and y scale, rotation, a
// colour tint and a mask are animatable properties; touches from mouse and touch alike come
// out as down, up, tap, double tap, drag, swipe and pinch.
class Clip : public QGraphicsObject {
    Q_OBJECT
    Q_PROPERTY(qreal alpha READ opacity WRITE setOpacity)
    Q_PROPERTY(qreal scaleX READ scaleX WRITE setScaleX)
    Q_PROPERTY(qreal scaleY READ scaleY WRITE setScaleY)
    Q_PROPERTY(qreal tint READ tintAmount WRITE setTintAmount)
public:
    explicit Clip(QGraphicsItem* parent = nullptr);
    ~Clip() override;

    // Frames.
    int addFrame(const QString& label = QString(), const QString& art = QString());
    void addToFrame(int frame, QGraphicsItem* child);
    bool gotoAndStop(int frame);
    bool gotoAndStop(const QString& label);
    int currentFrame() const { return cur + 1; }
    QString currentLabel() const;
    int totalFrames() const { return int(frames.size()); }
    bool hasFrame(const QString& label) const;

    // The look of the current frame (or of the clip when it has no frames).
    void setArt(const QString& art);
    QString art() const;
    void setFill(const QColor& c, qreal radius = 0);
    // The fill of the current look; invalid when it has none.
    QColor fill() const;
    void setBox(const QRectF& r); // the clip's own box when it has no drawing
    QRectF box() const;

    qreal scaleX() const { return sx; }
    qreal scaleY() const { return sy; }
    void setScaleX(qreal v);
    void setScaleY(qreal v);
    void setScaleXY(qreal v) { setScaleX(v); setScaleY(v); }

    // The tint: amount 0 (none) to 1 (the colour alone).
    qreal tintAmount() const { return tintAmt; }
    void setTintAmount(qreal a);
    QColor tintColor() const { return tintCol; }
    void setTintColor(const QColor& c);
    void setTint(qreal amount, const QColor& c) { setTintColor(c); setTintAmount(amount); }

    // Masks this clip to a rectangle given in its parent's coordinates: the clip moves into
    // a clipping box placed where it stood. Returns the box; clearMask undoes it.
    QGraphicsItem* setMaskRect(const QRectF& inParent);
    void clearMask();
    QGraphicsItem* maskItem() const { return mask; }

    // Touch.
    void setTouch(bool on);   // down, up, tap, double tap, drag, swipe
    bool touch() const { return touchOn; }
    void setPinch(bool on);   // two-finger pinch (and Ctrl + wheel on a desktop)
    static constexpr qreal TAP_SLOP = 3;     // a tap moves less than this
    static constexpr qreal SWIPE_MIN = 50;   // a swipe travels at least this far across
    static constexpr int SWIPE_MS = 500;     // within this time

    QRectF boundingRect() const override;
    void paint(QPainter* p, const QStyleOptionGraphicsItem* o, QWidget* w) override;

signals:
    void down(QPointF scenePos);
    void up(QPointF scenePos);
    void tap(QPointF scenePos);
    void dblTap(QPointF scenePos);
    void drag(QPointF scenePos);
    void swipe(int dx, int dy); // the finger's direction: dx +1 to the right, dy +1 downwards
    void pinch(qreal factor);   // > 1 spreading, < 1 pinching

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* e) override;
    void wheelEvent(QGraphicsSceneWheelEvent* e) override;
    bool sceneEvent(QEvent* e) override;

private:
    struct Look {
        QString label;
        QString art;
        QColor fill;
        qreal radius = 0;
        QList<QPointer<QGraphicsObject>> objs;
        QList<QGraphicsItem*> items;
    };
    void showFrame(int idx);
    void applyScale();
    void pressAt(QPointF p);
    void releaseAt(QPointF p);
    QList<Look> frames;
    Look plain; // the look when there are no frames
    int cur = 0;
    QRectF ownBox;
    qreal sx = 1, sy = 1;
    qreal tintAmt = 0;
    QColor tintCol;
    Tint* tintFx = nullptr;
    QGraphicsItem* mask = nullptr;
    bool touchOn = false, pinchOn = false;
    bool pressed = false;
    QPointF downAt;
    qint64 downMs = 0;
    qreal pinchLast = 0;
    qint64 lastTouchMs = -1;
    QPointF lastTouchAt;
    static constexpr int DOUBLE_TAP_MS = 400;
};
