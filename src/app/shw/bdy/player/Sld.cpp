/*
 * Turns the player's position into a fill width and tweens the fill there. Timer ticks, show, hide
 * and update all lead to step, which moves the fill and then refreshes the remaining time.
 */
#include "app/shw/bdy/player/Sld.h"
#include "app/App.h"
#include "app/shw/bdy/player/TimNow.h"
#include "ast/Col.h"
#include "ast/Snd.h"
#include "plat/Timer.h"
#include "plat/Tween.h"
#include <cmath>

namespace shw {

Sld::Sld(QGraphicsItem* parent) : Clip(parent), timer(new Timer(this))
{
    setFill(Col::toColor(Col::Zersh_M), 9);
    setFillWidth(0);
    setOpacity(0.5);
    timer->setInterval(TICK_MS);
    connect(timer, &Timer::timeout, this, [this] { step(); });
}

void Sld::setFillWidth(qreal w)
{
    fillW = w;
    setBox(QRectF(0, -9, w, 18));
}

void Sld::init() { setPosition(0); }

void Sld::show()
{
    if (opacity() == 1)
        return;
    update();
    setOpacity(1);
    enable(true);
}

void Sld::hide()
{
    // The slider is built at 0.5, so a hide before the first show does nothing.
    if (opacity() == 0.5)
        return;
    // Refreshed before the timer stops, so that the dimmed fill heads for the latest position.
    update();
    setOpacity(0.5);
    timer->stop();
}

void Sld::update()
{
    if (Snd::playSession)
        step();
}

void Sld::enable(bool on)
{
    if (on && !timer->isActive())
        timer->start();
    else if (!on)
        timer->stop();
}

bool Sld::isTicking() const { return timer->isActive(); }

void Sld::step()
{
    if (!App::isActive)
        return;
    // At 30 of 120 the width is 440 * 30 / 120 = 110.
    setPosition(WID * Snd::position() / Snd::duration());
    if (tim)
        tim->update();
}

void Sld::setPosition(double width)
{
    // Also false for the ratio of a duration of 0.
    if (!(width >= 0 && width <= WID))
        return;
    // A tween takes 750 ms of the 1000 ms tick, so mainly an extra update cuts one short.
    Tween::stop(move);
    move = Tween::play(Tween::to(this, "fillWidth", qreal(std::floor(width)), MOVE_MS), this);
}

}
