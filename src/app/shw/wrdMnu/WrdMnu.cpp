#include "WrdMnu.h"
#include "Fx.h"

namespace shw {

WrdMnu::WrdMnu(QGraphicsItem* parent) : Prt(parent), bCcl(new Btn(this))
{
    setVisible(false);
    bCcl->onAct = [this] { hide(); };
}

void WrdMnu::activate() {}
void WrdMnu::deactivate() { bCcl->deactivate(); }

void WrdMnu::show()
{
    if (isVisible())
        return;
    bCcl->init();
    bCcl->activate();
    Fx::popIn(this);
}

void WrdMnu::hide()
{
    bCcl->deactivate();
    Fx::popOut(this);
}

}
