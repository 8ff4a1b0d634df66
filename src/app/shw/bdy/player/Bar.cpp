#include "Bar.h"
#include "Sld.h"

namespace shw {

Bar::Bar(QGraphicsItem* parent) : Clip(parent), sld(new Sld(this))
{
    setArt(QStringLiteral("shw_playerBar"));
    sld->setPos(5, 0);
}

}
