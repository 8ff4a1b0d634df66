/*
 * Follows one touch from down to its end, by release or by a drag outside the control, and calls
 * the callback if the height has hardly changed.
 */
#include "app/kit/ScrollTap.h"
#include "plat/Clip.h"
#include <cmath>

ScrollTap::ScrollTap(Clip* control, std::function<void()> onTap) : QObject(control), c(control), tapped(std::move(onTap))
{
    connect(c, &Clip::down, this, [this](QPointF p) {
        if (!c->touch())
            return;
        touching = true;
        downY = p.y();
    });
    connect(c, &Clip::up, this, [this](QPointF p) { end(p); });
    connect(c, &Clip::drag, this, [this](QPointF p) {
        if (touching && !c->sceneBoundingRect().contains(p))
            end(p);
    });
}

bool ScrollTap::isTap(QPointF p) const { return std::abs(p.y() - downY) < SLOP; }

void ScrollTap::end(QPointF p)
{
    if (!touching)
        return;
    // Cleared before the callback, so a release after the finger left cannot tap twice.
    touching = false;
    if (isTap(p) && tapped)
        tapped();
}
