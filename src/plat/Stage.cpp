/*
 * Turns Qt scene input into down, move, up and wheel signals in scene coordinates. Each handler
 * runs the base class first, so the items act before the signal goes out. Left-button mouse events
 * and the first point of a touch sequence feed the same three signals; event() leaves a touch that
 * no item accepted to the mouse route, so it is not reported twice.
 */
#include "plat/Stage.h"
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QTouchEvent>

namespace {
Stage* theStage = nullptr;
}

Stage::Stage(QObject* parent) : QGraphicsScene(0, 0, W, H, parent)
{
    theStage = this;
    setItemIndexMethod(QGraphicsScene::NoIndex);
}

Stage::~Stage()
{
    if (theStage == this)
        theStage = nullptr;
}

Stage* Stage::i() { return theStage; }

void Stage::mousePressEvent(QGraphicsSceneMouseEvent* e)
{
    QGraphicsScene::mousePressEvent(e);
    if (e->button() == Qt::LeftButton)
        emit down(e->scenePos());
}

void Stage::mouseMoveEvent(QGraphicsSceneMouseEvent* e)
{
    QGraphicsScene::mouseMoveEvent(e);
    if (e->buttons() & Qt::LeftButton)
        emit move(e->scenePos());
}

void Stage::mouseReleaseEvent(QGraphicsSceneMouseEvent* e)
{
    QGraphicsScene::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton)
        emit up(e->scenePos());
}

void Stage::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* e)
{
    // Qt sends this in place of the second press, so down is emitted here too; otherwise the
    // following up would have no down.
    QGraphicsScene::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton)
        emit down(e->scenePos());
}

void Stage::wheelEvent(QGraphicsSceneWheelEvent* e)
{
    // Starts as ignored, so that acceptance after the base call means an item took the scroll.
    e->ignore();
    QGraphicsScene::wheelEvent(e);
    if (e->isAccepted())
        return;
    QPointF by;
    const QPoint px = e->pixelDelta();
    if (!px.isNull()) {
        // A touchpad gives the distance in the window's pixels.
        const auto* view = e->widget() ? qobject_cast<const QGraphicsView*>(e->widget()->parentWidget()) : nullptr;
        // At a view scale of 0.5, 30 window pixels become 60 units; with no view found the
        // identity leaves them unchanged.
        const QTransform t = view ? view->transform() : QTransform();
        by = QPointF(t.m11() != 0 ? px.x() / t.m11() : px.x(), t.m22() != 0 ? px.y() / t.m22() : px.y());
    } else {
        // A wheel in eighths of a degree, 120 to a notch.
        const qreal d = e->delta() * WHEEL_NOTCH / 120.0;
        by = e->orientation() == Qt::Horizontal ? QPointF(d, 0) : QPointF(0, d);
    }
    if (!by.isNull())
        emit wheel(e->scenePos(), by);
}

bool Stage::event(QEvent* e)
{
    const bool handled = QGraphicsScene::event(e);
    // Touches that a clip took as touches (a pinching clip) come as touch events, not mouse.
    if (e->type() == QEvent::TouchBegin || e->type() == QEvent::TouchUpdate || e->type() == QEvent::TouchEnd) {
        auto* t = static_cast<QTouchEvent*>(e);
        if (e->type() == QEvent::TouchBegin && !e->isAccepted())
            return handled; // no clip took it: it comes back as mouse events
        // Only the first point is followed, and move and up need a begin that was accepted.
        if (!t->points().isEmpty()) {
            const QPointF p = t->points().first().scenePosition();
            if (e->type() == QEvent::TouchBegin) {
                touching = true;
                emit down(p);
            } else if (e->type() == QEvent::TouchUpdate && touching) {
                emit move(p);
            } else if (e->type() == QEvent::TouchEnd && touching) {
                touching = false;
                emit up(p);
            }
        }
    }
    return handled;
}
