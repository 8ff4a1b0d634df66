#include "Brd.h"
#include "Bar.h"
#include "Lng.h"
#include "PlyPus.h"
#include "Stn.h"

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
