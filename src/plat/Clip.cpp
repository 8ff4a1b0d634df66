/*
 * Draws a scene item from its current look and turns raw mouse, wheel and touch events into
 * gestures. Looks are read and changed through frames[cur], or through plain while there are no
 * frames, and the bounding box follows from that choice. Mouse and touch both feed pressAt() and
 * releaseAt(), which share the press state and decide between tap and swipe. A mask puts a
 * clipping parent between the clip and its old parent, and a tint is a graphics effect installed
 * only while its amount is above zero.
 */
#include "plat/Clip.h"
#include "plat/Art.h"
#include "plat/Clock.h"
#include "plat/Tint.h"
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QPainter>
#include <QTouchEvent>

namespace {
// The box that clips a masked clip; it draws nothing.
class MaskBox : public QGraphicsItem {
public:
    // Children are clipped to shape(), which by default is the bounding rectangle, so rect is the
    // mask itself.
    MaskBox(const QRectF& r, QGraphicsItem* parent) : QGraphicsItem(parent), rect(r)
    {
        setFlag(ItemClipsChildrenToShape);
        setFlag(ItemHasNoContents);
    }
    QRectF boundingRect() const override { return rect; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
    QRectF rect;
};
}

Clip::Clip(QGraphicsItem* parent) : QGraphicsObject(parent)
{
    // Presses of a button that is not accepted go to the items beneath; setTouch() and setPinch()
    // turn the left button on.
    setAcceptedMouseButtons(Qt::NoButton);
}

Clip::~Clip() = default;

int Clip::addFrame(const QString& label, const QString& art)
{
    Look l;
    l.label = label;
    l.art = art;
    if (frames.isEmpty()) {
        // The clip's plain look becomes its first frame.
        l.fill = plain.fill;
        l.radius = plain.radius;
        if (l.art.isEmpty())
            l.art = plain.art;
    }
    frames.append(l);
    const int n = int(frames.size());
    if (n == 1)
        cur = 0;
    prepareGeometryChange();
    update();
    return n;
}

// Frames count from 1 here and from 0 in the list. The clip becomes the child's parent, but the
// frame keeps a raw pointer that showFrame() follows, so the child must live as long as the frame
// lists it.
void Clip::addToFrame(int frame, QGraphicsItem* child)
{
    if (!child || frame < 1 || frame > frames.size())
        return;
    child->setParentItem(this);
    Look& l = frames[frame - 1];
    l.items.append(child);
    child->setVisible(frame - 1 == cur);
}

void Clip::showFrame(int idx)
{
    if (idx < 0 || idx >= frames.size())
        return;
    // Looks can have drawings of different sizes, so the scene has to hear of the change before
    // cur alters boundingRect().
    prepareGeometryChange();
    cur = idx;
    for (int i = 0; i < frames.size(); ++i)
        for (QGraphicsItem* it : frames[i].items)
            it->setVisible(i == idx);
    update();
}

bool Clip::gotoAndStop(int frame)
{
    if (frame < 1 || frame > frames.size())
        return false;
    showFrame(frame - 1);
    return true;
}

bool Clip::gotoAndStop(const QString& label)
{
    for (int i = 0; i < frames.size(); ++i)
        if (frames[i].label == label) {
            showFrame(i);
            return true;
        }
    return false;
}

bool Clip::hasFrame(const QString& label) const
{
    for (const Look& l : frames)
        if (l.label == label)
            return true;
    return false;
}

QString Clip::currentLabel() const
{
    return cur >= 0 && cur < frames.size() ? frames[cur].label : QString();
}

void Clip::setArt(const QString& art)
{
    prepareGeometryChange();
    if (frames.isEmpty())
        plain.art = art;
    else
        frames[cur].art = art;
    update();
}

QString Clip::art() const
{
    if (frames.isEmpty())
        return plain.art;
    return frames[cur].art;
}

void Clip::setFill(const QColor& c, qreal radius)
{
    Look& l = frames.isEmpty() ? plain : frames[cur];
    l.fill = c;
    l.radius = radius;
    update();
}

QColor Clip::fill() const { return (frames.isEmpty() ? plain : frames[cur]).fill; }

void Clip::setBox(const QRectF& r)
{
    prepareGeometryChange();
    ownBox = r;
    update();
}

QRectF Clip::box() const
{
    const QString a = art();
    if (!a.isEmpty()) {
        const QRectF r = Art::rect(a);
        // The own box can widen a drawing's rectangle but not narrow it: a drawing of 100 x 50 at
        // (0, 0) and a box of 100 x 30 at (0, 40) give 100 x 70.
        return ownBox.isNull() ? r : r.united(ownBox);
    }
    return ownBox;
}

QRectF Clip::boundingRect() const { return box(); }

void Clip::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    const Look& l = frames.isEmpty() ? plain : frames[cur];
    // The fill covers only the box given to setBox(), never the drawing's rectangle, so without
    // that box it does not show. It is painted first and lies under the drawing.
    if (l.fill.isValid() && !ownBox.isNull()) {
        p->setPen(Qt::NoPen);
        p->setBrush(l.fill);
        if (l.radius > 0)
            p->drawRoundedRect(ownBox, l.radius, l.radius);
        else
            p->drawRect(ownBox);
    }
    if (!l.art.isEmpty())
        Art::draw(p, l.art);
}

void Clip::applyScale()
{
    // This replaces the item's whole transform, so one set by other means is lost. Position and
    // rotation are held apart from it and stay.
    setTransform(QTransform::fromScale(sx, sy));
}

void Clip::setScaleX(qreal v)
{
    sx = v;
    applyScale();
}

void Clip::setScaleY(qreal v)
{
    sy = v;
    applyScale();
}

void Clip::setTintAmount(qreal a)
{
    tintAmt = std::clamp<qreal>(a, 0, 1);
    if (tintAmt <= 0) {
        if (tintFx) {
            setGraphicsEffect(nullptr); // deletes it
            tintFx = nullptr;
        }
        return;
    }
    if (!tintFx) {
        tintFx = new Tint();
        setGraphicsEffect(tintFx);
    }
    tintFx->set(tintAmt, tintCol);
}

void Clip::setTintColor(const QColor& c)
{
    tintCol = c;
    // With no effect installed the colour just waits in tintCol until setTintAmount() builds one.
    if (tintFx)
        tintFx->set(tintAmt, tintCol);
}

QGraphicsItem* Clip::setMaskRect(const QRectF& inParent)
{
    clearMask();
    QGraphicsItem* par = parentItem();
    // The box stands at the parent's origin without a transform, so the clip's position means the
    // same under it as before.
    auto* m = new MaskBox(inParent, par);
    if (!par && scene())
        scene()->addItem(m);
    m->setZValue(zValue());
    // stackBefore() works only between siblings, so it has to come before the clip moves into the
    // box.
    if (par)
        m->stackBefore(this);
    setParentItem(m);
    // Keep the clip's place among its siblings: the box takes it.
    mask = m;
    return m;
}

void Clip::clearMask()
{
    if (!mask)
        return;
    QGraphicsItem* m = mask;
    mask = nullptr;
    QGraphicsItem* par = m->parentItem();
    // The clip must leave the box before the delete below, because deleting an item deletes its
    // children too.
    setParentItem(par);
    if (par)
        stackBefore(m);
    else if (scene() && !par)
        scene()->addItem(this);
    delete m;
}

void Clip::setTouch(bool on)
{
    touchOn = on;
    setAcceptedMouseButtons(on || pinchOn ? Qt::LeftButton : Qt::NoButton);
    if (!on)
        pressed = false;
}

void Clip::setPinch(bool on)
{
    pinchOn = on;
    setAcceptTouchEvents(on);
    setAcceptedMouseButtons(on || touchOn ? Qt::LeftButton : Qt::NoButton);
}

void Clip::pressAt(QPointF p)
{
    pressed = true;
    downAt = p;
    downMs = Clock::ms();
    emit down(p);
}

void Clip::releaseAt(QPointF p)
{
    // A release without a live press emits nothing, as after a second finger has cleared the flag.
    if (!pressed)
        return;
    pressed = false;
    emit up(p);
    const QPointF d = p - downAt;
    // At most one of tap and swipe follows up. A move of (2, -2) is a tap. Within the time limit
    // (60, 20) is a swipe to the right, as 60 is over twice 20, while (60, 35) is neither, as 60
    // is below 70.
    if (std::abs(d.x()) < TAP_SLOP && std::abs(d.y()) < TAP_SLOP) {
        emit tap(p);
        return;
    }
    if (Clock::ms() - downMs <= SWIPE_MS) {
        if (std::abs(d.x()) >= SWIPE_MIN && std::abs(d.x()) > 2 * std::abs(d.y()))
            emit swipe(d.x() > 0 ? 1 : -1, 0);
        else if (std::abs(d.y()) >= SWIPE_MIN && std::abs(d.y()) > 2 * std::abs(d.x()))
            emit swipe(0, d.y() > 0 ? 1 : -1);
    }
}

void Clip::mousePressEvent(QGraphicsSceneMouseEvent* e)
{
    if (!touchOn || e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    e->accept();
    pressAt(e->scenePos());
}

void Clip::mouseMoveEvent(QGraphicsSceneMouseEvent* e)
{
    if (pressed)
        emit drag(e->scenePos());
}

void Clip::mouseReleaseEvent(QGraphicsSceneMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        releaseAt(e->scenePos());
}

// Qt sends this in place of the second press, so the press is recorded here as well; otherwise the
// release after it would emit no up or tap.
void Clip::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* e)
{
    if (!touchOn) {
        e->ignore();
        return;
    }
    e->accept();
    pressAt(e->scenePos());
    emit dblTap(e->scenePos());
}

void Clip::wheelEvent(QGraphicsSceneWheelEvent* e)
{
    if (pinchOn && (e->modifiers() & Qt::ControlModifier)) {
        e->accept();
        // The two factors are reciprocals, so a notch up and a notch down cancel out.
        emit pinch(e->delta() > 0 ? 1.1 : 1 / 1.1);
        return;
    }
    e->ignore();
}

bool Clip::sceneEvent(QEvent* e)
{
    // Without pinch the clip does not ask for touch events, and a finger reaches it as the mouse
    // events Qt makes from it.
    if (!pinchOn)
        return QGraphicsObject::sceneEvent(e);
    switch (e->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto* t = static_cast<QTouchEvent*>(e);
        const auto& pts = t->points();
        if (pts.size() >= 2) {
            const qreal dist = QLineF(pts[0].scenePosition(), pts[1].scenePosition()).length();
            // The factor is relative to the previous event, not to the start: distances of 100,
            // 110 and 121 give 1.1 twice. A pinchLast of 0 means no distance yet, so the first
            // event with two fingers only records one.
            if (pinchLast > 0 && dist > 0)
                emit pinch(dist / pinchLast);
            pinchLast = dist;
            pressed = false; // two fingers make no tap or swipe
        } else if (!pts.isEmpty()) {
            pinchLast = 0;
            const QPointF p = pts[0].scenePosition();
            if (e->type() == QEvent::TouchBegin && touchOn) {
                pressAt(p);
                // A second touch soon after the first, close to it, is a double tap.
                const qint64 now = Clock::ms();
                if (lastTouchMs >= 0 && now - lastTouchMs <= DOUBLE_TAP_MS && QLineF(p, lastTouchAt).length() < 20) {
                    // Forgetting the time makes a third quick touch begin a new pair instead of a
                    // second double tap.
                    lastTouchMs = -1;
                    emit dblTap(p);
                } else {
                    lastTouchMs = now;
                    lastTouchAt = p;
                }
            }
            else if (e->type() == QEvent::TouchEnd)
                releaseAt(p);
            else if (pressed)
                emit drag(p);
        }
        if (e->type() == QEvent::TouchEnd)
            pinchLast = 0;
        e->accept();
        return true;
    }
    default:
        return QGraphicsObject::sceneEvent(e);
    }
}
