/*
 * Turns a touch into a fraction of the bar's width, then moves the slider and seeks the sound by
 * that same fraction.
 */
#include "app/shw/bdy/player/Bar.h"
#include "app/shw/bdy/player/Sld.h"
#include "ast/Col.h"
#include "ast/Fx.h"
#include "ast/Snd.h"
#include <cmath>

namespace shw {

Bar::Bar(QGraphicsItem* parent) : Prt(parent), sld(new Sld(this))
{
    setArt(QStringLiteral("shw_playerBar"));
    connect(this, &Clip::down, this, [this](QPointF at) {
        const double f = fraction(mapFromScene(at).x(), WIDTH);
        Fx::tintSlow(this, Col::toColor(Col::GS_Zersh_M));
        sld->setPosition(WIDTH * f);
        Snd::seek(Snd::duration() * f);
    });
}

// A touch at 100 on a width of 440 gives 227.27, cut to 227, so 0.227.
double Bar::fraction(double x, double width) { return std::trunc(x * 1000 / width) / 1000; }

void Bar::init() { sld->init(); }

void Bar::update(bool) { sld->update(); }

void Bar::activate()
{
    setTouch(true);
    sld->enable(true);
}

void Bar::deactivate()
{
    setTouch(false);
    sld->enable(false);
}

}
