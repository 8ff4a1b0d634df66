/*
 * The source is rendered to a pixmap, the colour is painted over it at the set strength, and the
 * result is drawn in its place.
 */
#include "plat/Tint.h"
#include <QPainter>

void Tint::set(qreal amount, const QColor& colour)
{
    amt = std::clamp<qreal>(amount, 0, 1);
    col = colour;
    update();
}

void Tint::draw(QPainter* p)
{
    if (amt <= 0 || !col.isValid()) {
        drawSource(p);
        return;
    }
    QPoint offset;
    QPixmap pm = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (pm.isNull())
        return;
    {
        QPainter q(&pm);
        // SourceAtop keeps the pixmap's alpha, so clear pixels stay clear; an amount of 0.25 mixes
        // a quarter of the colour with three quarters of the source.
        q.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        QColor c = col;
        c.setAlphaF(float(amt));
        q.fillRect(pm.rect(), c);
    }
    const QTransform keep = p->worldTransform();
    // The pixmap and its offset are already in device coordinates, so the painter's transform must
    // not apply again.
    p->setWorldTransform(QTransform());
    p->drawPixmap(offset, pm);
    p->setWorldTransform(keep);
}
