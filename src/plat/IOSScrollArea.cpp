#include "plat/IOSScrollArea.h"
#include "plat/Clock.h"
#include "plat/Frame.h"
#include "plat/Stage.h"
#include "plat/Timer.h"
#include <QGraphicsScene>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
// How often the fling timer looks for due ticks; the ticks themselves follow TICK_MS.
constexpr int FLING_POLL_MS = 4;
constexpr qint64 TICK_TENTHS_MS = 83; // TICK_MS in tenths of a millisecond

int signOf(qreal v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The rectangle an item shows, in its own coordinates: its own box and its shown
// descendants; a clipping child (a mask box) counts with its clip only.
QRectF shownRect(const QGraphicsItem* it)
{
    QRectF r = it->boundingRect();
    if (it->flags() & QGraphicsItem::ItemClipsChildrenToShape)
        return r;
    const QList<QGraphicsItem*> kids = it->childItems();
    for (const QGraphicsItem* k : kids) {
        if (!k->isVisibleTo(it))
            continue;
        r |= k->mapRectToParent(shownRect(k));
    }
    return r;
}

Clip* asClip(QGraphicsItem* it)
{
    return it ? qobject_cast<Clip*>(it->toGraphicsObject()) : nullptr;
}
}

IOSScrollArea::IOSScrollArea(QGraphicsItem* parent) : Clip(parent)
{
    setScaleXY(1);
    setFlag(ItemHasNoContents);
    for (int a : {X, Y}) {
        Fling& f = flings[a];
        f.timer = new Timer(this);
        connect(f.timer, &Timer::timeout, this, [this, a] { onFlingTimer(a); });
    }
}

IOSScrollArea::~IOSScrollArea()
{
    endDrag();
}

void IOSScrollArea::setSize(qreal w, qreal h)
{
    setBox(QRectF(0, 0, w, h));
}

void IOSScrollArea::setType(int t)
{
    if (t < VERTICAL || t > (VERTICAL | HORIZONTAL))
        throw std::invalid_argument("IOSScrollArea: type must be 1, 2 or 3, not " + std::to_string(t));
    dir = t;
}

void IOSScrollArea::setWheel(int axes)
{
    if (axes < 0 || axes > (VERTICAL | HORIZONTAL))
        throw std::invalid_argument("IOSScrollArea: wheel axes must be 0 to 3, not " + std::to_string(axes));
    wheelDir = axes;
}

void IOSScrollArea::setItem(Clip* c)
{
    if (!c)
        throw std::invalid_argument("IOSScrollArea: no item");
    if (c != content) {
        // The flings and a drag belong to the old content.
        endDrag();
        stopFling(X);
        stopFling(Y);
    }
    prevItem = content;
    prevMask = madeMask;
    content = c;
    zeroPt = c->pos();
    // The item's parent once its current mask is gone; the mask box sits at its origin.
    QGraphicsItem* par = c->maskItem() ? c->maskItem()->parentItem() : c->parentItem();
    madeMask = c->setMaskRect(mapRectToItem(par, box()));
}

void IOSScrollArea::setItem(const QString& siblingName)
{
    QList<QGraphicsItem*> sibs;
    if (parentItem()) {
        sibs = parentItem()->childItems();
    } else if (scene()) {
        const QList<QGraphicsItem*> all = scene()->items();
        for (QGraphicsItem* it : all)
            if (!it->parentItem())
                sibs.append(it);
    }
    for (QGraphicsItem* s : sibs) {
        if (s == this)
            continue;
        Clip* c = asClip(s);
        if (!c) {
            // A masked sibling stands inside its mask box.
            const QList<QGraphicsItem*> inner = s->childItems();
            for (QGraphicsItem* k : inner) {
                Clip* m = asClip(k);
                if (m && m->maskItem() == s) {
                    c = m;
                    break;
                }
            }
        }
        if (c && c != this && c->objectName() == siblingName) {
            setItem(c);
            return;
        }
    }
    throw std::invalid_argument("IOSScrollArea: no sibling named \"" + siblingName.toStdString() + "\"");
}

void IOSScrollArea::update()
{
    // Setting the same item again already replaced its mask; another item keeps the
    // previous mask until now.
    if (prevItem && prevItem != content && prevMask && prevItem->maskItem() == prevMask)
        prevItem->clearMask();
    prevItem = nullptr;
    prevMask = nullptr;
    zeroPt = QPointF(0, 0);
}

Stage* IOSScrollArea::stage() const
{
    if (auto* s = qobject_cast<Stage*>(scene()))
        return s;
    return Stage::i();
}

void IOSScrollArea::scrollOn()
{
    if (downConn)
        return;
    Stage* s = stage();
    if (!s)
        return;
    downConn = connect(s, &Stage::down, this, &IOSScrollArea::onDown);
    wheelConn = connect(s, &Stage::wheel, this, &IOSScrollArea::onWheel);
}

void IOSScrollArea::scrollOff()
{
    disconnect(downConn);
    disconnect(wheelConn);
    downConn = wheelConn = {};
    endDrag();
}

// --- positions ---------------------------------------------------------------------------

qreal IOSScrollArea::posOn(int a) const
{
    return a == X ? content->x() : content->y();
}

void IOSScrollArea::putOn(int a, qreal p)
{
    if (a == X)
        content->setX(p);
    else
        content->setY(p);
}

qreal IOSScrollArea::startOn(int a) const
{
    return a == X ? zeroPt.x() : zeroPt.y();
}

qreal IOSScrollArea::endOn(int a) const
{
    const QRectF shown = content->mapRectToParent(shownRect(content));
    const QRectF window = box();
    const qreal size = a == X ? shown.width() : shown.height();
    const qreal win = a == X ? window.width() : window.height();
    return startOn(a) - (size - win);
}

IOSScrollArea::Edge IOSScrollArea::stressOn(int a) const
{
    const qreal p = posOn(a);
    if (p > startOn(a))
        return START;
    if (p < endOn(a))
        return END;
    return NONE;
}

IOSScrollArea::Edge IOSScrollArea::atOn(int a) const
{
    return posOn(a) > (startOn(a) + endOn(a)) / 2 ? START : END;
}

IOSScrollArea::Edge IOSScrollArea::stress(Qt::Orientation axis) const
{
    return content ? stressOn(axisOf(axis)) : NONE;
}

IOSScrollArea::Edge IOSScrollArea::at(Qt::Orientation axis) const
{
    return content ? atOn(axisOf(axis)) : NONE;
}

qreal IOSScrollArea::startPos(Qt::Orientation axis) const
{
    return startOn(axisOf(axis));
}

qreal IOSScrollArea::endPos(Qt::Orientation axis) const
{
    return content ? endOn(axisOf(axis)) : startOn(axisOf(axis));
}

bool IOSScrollArea::flinging() const
{
    return flings[X].timer->isActive() || flings[Y].timer->isActive();
}

bool IOSScrollArea::flinging(Qt::Orientation axis) const
{
    return flings[axisOf(axis)].timer->isActive();
}

qreal IOSScrollArea::speed(Qt::Orientation axis) const
{
    return flings[axisOf(axis)].v;
}

// --- drag --------------------------------------------------------------------------------

void IOSScrollArea::onDown(QPointF p)
{
    stopFling(X);
    stopFling(Y);
    endDrag();
    if (!content)
        return;

    // Content pulled past its start edge goes back at once; past the end edge it stays.
    bool moved = false;
    for (int a : {X, Y})
        if (includes(a) && stressOn(a) == START) {
            putOn(a, startOn(a));
            moved = true;
        }
    flings[X].sign = flings[Y].sign = 0;
    moves = {QPointF(), QPointF()};
    moveCount = 1;
    if (moved)
        emit scrolled();

    if (!mapRectToScene(box()).contains(p))
        return;
    Stage* s = stage();
    if (!s)
        return;
    downPt = pointer = p;
    // The finger's offset is added to where the content lies now, so a touch alone moves
    // nothing.
    origin = content->pos();
    moveConn = connect(s, &Stage::move, this, [this](QPointF q) { pointer = q; });
    upConn = connect(s, &Stage::up, this, &IOSScrollArea::onUp);
    frameConn = connect(Frame::i(), &Frame::tick, this, &IOSScrollArea::onFrame);
    Frame::i()->hold();
    holding = true;
}

void IOSScrollArea::onFrame()
{
    if (!content) {
        endDrag();
        return;
    }
    QPointF step;
    for (int a : {X, Y}) {
        if (!includes(a))
            continue;
        qreal offset = a == X ? pointer.x() - downPt.x() : pointer.y() - downPt.y();
        if (stressOn(a) != NONE) {
            const qreal p = posOn(a);
            offset -= (p - (atOn(a) == START ? startOn(a) : endOn(a))) * RESISTANCE;
        }
        const qreal to = (a == X ? origin.x() : origin.y()) + offset;
        (a == X ? step.rx() : step.ry()) = to - posOn(a);
        putOn(a, to);
    }
    moves[0] = moves[1];
    moves[1] = step;
    if (moveCount < 2)
        ++moveCount;
    emit scrolled();
}

void IOSScrollArea::onUp(QPointF)
{
    endDrag();
    if (!content)
        return;
    // The average of the last two steps; a drag with no frame has only its first, zero step.
    const QPointF avg = moveCount >= 2 ? (moves[0] + moves[1]) / 2 : moves[1];
    for (int a : {X, Y}) {
        if (!includes(a))
            continue;
        qreal v = a == X ? avg.x() : avg.y();
        if (std::abs(v) < FLING_MIN)
            v = 0;
        if (stressOn(a) != NONE)
            v /= 2;
        flings[a].sign = signOf(v);
        startFling(a, v);
    }
}

void IOSScrollArea::onWheel(QPointF p, QPointF by)
{
    if (!content || holding || !mapRectToScene(box()).contains(p))
        return;
    bool moved = false;
    for (int a : {X, Y}) {
        const qreal d = a == X ? by.x() : by.y();
        if (!(wheelDir & (a == X ? HORIZONTAL : VERTICAL)) || d == 0)
            continue;
        stopFling(a);
        // No further than the edge position it moves towards; content that already lies
        // beyond it does not move on.
        const qreal pos = posOn(a);
        const qreal lo = std::min(startOn(a), endOn(a));
        const qreal hi = std::max(startOn(a), endOn(a));
        const qreal to = d > 0 ? std::min(pos + d, std::max(hi, pos)) : std::max(pos + d, std::min(lo, pos));
        if (to != pos) {
            putOn(a, to);
            moved = true;
        }
    }
    if (moved)
        emit scrolled();
}

void IOSScrollArea::endDrag()
{
    disconnect(moveConn);
    disconnect(upConn);
    disconnect(frameConn);
    moveConn = upConn = frameConn = {};
    if (holding) {
        holding = false;
        Frame::i()->release();
    }
}

// --- fling -------------------------------------------------------------------------------

void IOSScrollArea::startFling(int a, qreal v)
{
    Fling& f = flings[a];
    f.v = v;
    f.startMs = Clock::ms();
    f.done = 0;
    f.timer->start(FLING_POLL_MS);
}

void IOSScrollArea::stopFling(int a)
{
    flings[a].timer->stop();
}

void IOSScrollArea::onFlingTimer(int a)
{
    Fling& f = flings[a];
    if (!content) {
        stopFling(a);
        return;
    }
    // Every tick due since the start runs in turn, so the fling keeps its pace whatever the
    // timer's granularity.
    const qint64 due = (Clock::ms() - f.startMs) * 10 / TICK_TENTHS_MS;
    bool moved = false;
    while (f.done < due) {
        ++f.done;
        moved = true;
        if (flingTick(a)) {
            stopFling(a);
            break;
        }
    }
    if (moved)
        emit scrolled();
}

bool IOSScrollArea::flingTick(int a)
{
    Fling& f = flings[a];
    const qreal p = posOn(a);
    const qreal S = startOn(a);
    const qreal E = endOn(a);
    const Edge st = stressOn(a);
    const int s = f.sign;
    qreal v = f.v;

    qreal amt = MOMENTUM_DEFAULT * s;
    if (st == START) {
        amt = MOMENTUM_HASTE;
        if (v > MOMENTUM_CHUNK)
            v /= MOMENTUM_HASTE;
    } else if (st == END) {
        amt = -MOMENTUM_HASTE;
        if (v < -MOMENTUM_CHUNK)
            v /= MOMENTUM_HASTE;
    }
    if (amt == 0)
        v = 0;
    v -= amt;
    f.v = v;
    const qreal to = p + v;
    putOn(a, to);

    if (E > S) {
        // Shorter than the area: pulled towards S from either side, so it rests there as
        // soon as it crosses it.
        if ((st == START && to < S) || (st == END && to > S)) {
            putOn(a, S);
            return true;
        }
        return false;
    }
    // Content at least as long as the area: past the start edge the nearer edge is S, past
    // the end edge it is E. Content past an edge comes back to it and rests there, whichever
    // way it was released: the pull of the edge only brings it back. (Let go moving back into
    // the content, by a small back swing of the finger or by the drag's own pull towards the
    // edge, it would otherwise gather that pull as speed and fling on to the far edge.)
    if (st == START && to < S) {
        putOn(a, S);
        return true;
    }
    if (st == END && to > E) {
        putOn(a, E);
        return true;
    }
    if (st == NONE && ((s > 0 && v <= 0.1) || (s < 0 && v >= -0.1) || (v == 0 && amt == 0)))
        return true;
    return false;
}
