#include "PgeMnu.h"
#include "Fx.h"

namespace shw {

PgeMnu::PgeMnu(QGraphicsItem* parent) : Prt(parent), bCcl(new Btn(this))
{
    setVisible(false);
    bCcl->onAct = [this] { hide(); };
}

void PgeMnu::activate() {}
void PgeMnu::deactivate() { bCcl->deactivate(); }

void PgeMnu::show()
{
    if (isVisible())
        return;
    bCcl->init();
    bCcl->activate();
    Fx::popIn(this);
}

void PgeMnu::hide()
{
    bCcl->deactivate();
    Fx::popOut(this);
}

}
