#include "Pth.h"
#include "app/Scr.h"

QGraphicsObject* Pth::app = nullptr;
QGraphicsObject* Pth::msk = nullptr;

Scr* Pth::thsPge()
{
    if (!app)
        return nullptr;
    const QList<QGraphicsItem*> kids = app->childItems();
    if (kids.size() < 3)
        return nullptr;
    return dynamic_cast<Scr*>(kids.at(2));
}
