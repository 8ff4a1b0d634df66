#include "plat/Stage.h"
#include <QGraphicsSceneMouseEvent>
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
    QGraphicsScene::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton)
        emit down(e->scenePos());
}

bool Stage::event(QEvent* e)
{
    const bool handled = QGraphicsScene::event(e);
    // Touches that a clip took as touches (a pinching clip) come as touch events, not mouse.
    if (e->type() == QEvent::TouchBegin || e->type() == QEvent::TouchUpdate || e->type() == QEvent::TouchEnd) {
        auto* t = static_cast<QTouchEvent*>(e);
        if (e->type() == QEvent::TouchBegin && !e->isAccepted())
            return handled; // no clip took it: it comes back as mouse events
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
