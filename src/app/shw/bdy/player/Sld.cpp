#include "app/shw/bdy/player/Sld.h"
#include "ast/Col.h"

namespace shw {

Sld::Sld(QGraphicsItem* parent) : Clip(parent)
{
    setBox(QRectF(0, -6, 0, 12));
    setFill(Col::toColor(Col::Zersh_M), 6);
    setOpacity(0.5);
}

void Sld::show()
{
    if (opacity() == 1)
        return;
    setOpacity(1);
}

void Sld::hide()
{
    if (opacity() == 0.5)
        return;
    setOpacity(0.5);
}

}
