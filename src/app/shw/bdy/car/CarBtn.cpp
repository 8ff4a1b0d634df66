/*
 * Changes opacity and listening together, so a dimmed button is also deaf.
 */
#include "app/shw/bdy/car/CarBtn.h"

namespace shw {

CarBtn::CarBtn(const QString& art, QGraphicsItem* parent) : Btn(parent)
{
    // PlayPause passes an empty name and adds its own frames instead.
    if (!art.isEmpty())
        setArt(art);
}

void CarBtn::show()
{
    setOpacity(1);
    activate();
}

void CarBtn::hide()
{
    setOpacity(0.5);
    deactivate();
}

}
