/*
 * Builds the board's seven controls as its children, places them for the interface language, and
 * passes init, update, activate and deactivate on to them through the list from controls(). show
 * and hide add the board's own visibility to these calls. Each of the two sets one flag and clears
 * the other, so a repeated call returns at once.
 */
#include "app/shw/bdy/player/Brd.h"
#include "app/shw/bdy/player/Bar.h"
#include "app/shw/bdy/player/PlyPus.h"
#include "app/shw/bdy/player/Sld.h"
#include "app/shw/bdy/player/Snd1.h"
#include "app/shw/bdy/player/Snd2.h"
#include "app/shw/bdy/player/Spd.h"
#include "app/shw/bdy/player/Stp.h"
#include "app/shw/bdy/player/TimNow.h"
#include "ast/Lng.h"
#include "ast/Snd.h"
#include "ast/Stn.h"

namespace shw {

Brd::Brd(QGraphicsItem* parent)
    : Prt(parent), timNow(new TimNow(this)), snd1(new Snd1(this)), snd2(new Snd2(this)), plyPus(new PlyPus(this)),
      stp(new Stp(this)), bar(new Bar(this)), spd(new Spd(this))
{
    setArt(QStringLiteral("shw_playerBrd"));
    setVisible(false);
    // Each step of the slider refreshes the remaining time through this pointer.
    bar->sld->tim = timNow;
}

QList<Prt*> Brd::controls() const { return {bar, plyPus, timNow, stp, snd1, snd2, spd}; }

void Brd::init()
{
    // Play/pause at the side the interface language reads from, the bar above the labels,
    // the time next to play/pause; the bar fills from the left in both languages.
    const bool fa = Stn::lng == Lng::FA;
    // Mirrors the x positions: plyPus stands at -235, or at 235 for FA.
    const qreal m = fa ? -1 : 1;
    plyPus->setPos(-235 * m, 0);
    // Not mirrored by m, because the bar extends rightwards: 440 wide, it spans -175 to 265, or
    // -265 to 175 for FA.
    bar->setPos(fa ? -265 : -175, -24);
    timNow->setPos(-125 * m, 24);
    snd1->setPos(-15 * m, 24);
    snd2->setPos(95 * m, 24);
    spd->setPos(208 * m, 24);
    stp->setPos(208 * m, 24);
    for (Prt* p : controls())
        p->init();
    // The two share one position, so exactly one of them may be visible.
    spd->setVisible(Snd::ntvPly);
    stp->setVisible(!Snd::ntvPly);
}

void Brd::update(bool)
{
    for (Prt* p : controls())
        p->update();
}

void Brd::activate()
{
    for (Prt* p : controls())
        p->activate();
}

void Brd::deactivate()
{
    for (Prt* p : controls())
        p->deactivate();
}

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
