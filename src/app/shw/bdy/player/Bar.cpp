#include "app/shw/bdy/player/Bar.h"
#include "app/shw/bdy/player/Sld.h"

namespace shw {

Bar::Bar(QGraphicsItem* parent) : Clip(parent), sld(new Sld(this))
{
    setArt(QStringLiteral("shw_playerBar"));
    sld->setPos(5, 0);
}

}
