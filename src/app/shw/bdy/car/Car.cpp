/*
 * Keeps two separate states: on says whether the panel is shown, following Stn::carMod, while
 * active and inactive say whether its buttons answer.
 */
#include "app/shw/bdy/car/Car.h"
#include "ast/Fx.h"
#include "ast/Stn.h"
#include "plat/Tween.h"

namespace shw {

Car::Car(QGraphicsItem* parent)
    : Prt(parent), secPrv(new SecPrv(this)), playPause(new PlayPause(this)), secNxt(new SecNxt(this))
{
    // It grows from the middle of the text board.
    setPos(300, 315);
    setArt(QStringLiteral("shw_car"));
    playPause->setPos(0, -50);
    secPrv->setPos(-170, 190);
    secNxt->setPos(170, 190);
    setVisible(false);
}

void Car::init()
{
    for (CarBtn* b : all())
        b->init();
    // Both flags start false, so this first call is not skipped and the buttons begin dimmed and
    // deaf.
    hideAll();
}

void Car::update(bool)
{
    const bool want = Stn::carMod == QLatin1String("On");
    if (want == on)
        return;
    on = want;
    // A quick change of mode would otherwise leave the growing and shrinking tweens running
    // against each other.
    Tween::stopAllOf(this);
    if (on) {
        setVisible(false);
        Fx::popIn(this);
    } else {
        Fx::popOut(this);
    }
}

void Car::activate()
{
    for (CarBtn* b : all())
        b->activate();
}

void Car::deactivate()
{
    for (CarBtn* b : all())
        b->deactivate();
}

void Car::showAll()
{
    // Two flags are needed because neither state holds before init().
    if (active)
        return;
    active = true;
    inactive = false;
    for (CarBtn* b : all())
        b->show();
}

void Car::hideAll()
{
    if (inactive)
        return;
    inactive = true;
    active = false;
    for (CarBtn* b : all())
        b->hide();
}

}
