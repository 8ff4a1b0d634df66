#pragma once
#include "app/App.h"
#include "ast/Pth.h"
#include "app/Scr.h"
#include <QGraphicsItem>

// Whether a part belongs to the current screen: an animation that ends after its screen has
// been left changes nothing.
inline bool onCurrentScreen(const QGraphicsItem* part)
{
    const Scr* cur = App::thsPge();
    for (const QGraphicsItem* it = part; it; it = it->parentItem())
        if (it == cur)
            return cur != nullptr;
    return false;
}
