#include "app/shw/bdy/player/Brd.h"
#include "app/shw/bdy/player/Bar.h"
#include "ast/Lng.h"
#include "app/shw/bdy/player/PlyPus.h"
#include "ast/Stn.h"

namespace shw {

Brd::Brd(QGraphicsItem* parent) : Prt(parent), bar(new Bar(this)), plyPus(new PlyPus(this))
{
    setArt(QStringLiteral("shw_playerBrd"));
    setVisible(false);
}

void Brd::init()
{
    // The play/pause button stands at the side the interface language reads from.
    const bool fa = Stn::lng == Lng::FA;
    plyPus->init();
    plyPus->setPos(fa ? 235 : -235, 0);
    bar->setPos(fa ? -270 : -170, 0);
}

void Brd::activate() { plyPus->activate(); }

void Brd::deactivate() { plyPus->deactivate(); }

void Brd::show()
{
    if (shown)
        return;
    shown = true;
    hidden = false;
    setVisible(true);
    activate();
    update();
}

void Brd::hide()
{
    if (hidden)
        return;
    hidden = true;
    shown = false;
    setVisible(false);
    deactivate();
}

}
