#pragma once
#include "Pth.h"
#include "Scr.h"
#include <QGraphicsItem>

// Whether a part belongs to the current screen: an animation that ends after its screen has
// been left changes nothing.
inline bool onCurrentScreen(const QGraphicsItem* part)
{
    const Scr* cur = Pth::thsPge();
    for (const QGraphicsItem* it = part; it; it = it->parentItem())
        if (it == cur)
            return cur != nullptr;
    return false;
}
