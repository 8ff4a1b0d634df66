/*
 * Switches the shared Snd::speed between 1 and FAST and labels the control with the other speed.
 * The label follows at once through update, the player only after the delay.
 */
#include "app/shw/bdy/player/Spd.h"
#include "app/shw/bdy/player/BrdLbl.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fx.h"
#include "ast/Pge.h"
#include "ast/ShwNtv.h"
#include "ast/Snd.h"
#include "plat/TextField.h"
#include "plat/Timer.h"

namespace shw {

Spd::Spd(QGraphicsItem* parent) : Prt(parent), lbl(BrdLbl::make(this))
{
    setBox(QRectF(-BrdLbl::W / 2, -BrdLbl::H / 2, BrdLbl::W, BrdLbl::H));
    setVisible(false);
    connect(this, &Clip::down, this, [this] { touched(); });
}

void Spd::setLabel(const QString& which)
{
    lbl->setText(Dta::get(Pge::P_Shw, {QStringLiteral("sndSel"), QStringLiteral("short"), QStringLiteral("btnSpd"), which}));
    BrdLbl::style(lbl);
}

void Spd::init() { setLabel(QStringLiteral("fast")); }

void Spd::update(bool)
{
    const bool normal = Snd::speed == 1;
    setLabel(normal ? QStringLiteral("fast") : QStringLiteral("normal"));
    setOpacity(normal ? 0.5 : 1);
}

void Spd::activate()
{
    if (Snd::ntvPly)
        setTouch(true);
}

void Spd::deactivate()
{
    if (Snd::ntvPly)
        setTouch(false);
}

void Spd::touched()
{
    // From 1 the speed goes to 1.375; from any other value it returns to 1.
    Snd::speed = Snd::speed == 1 ? FAST : 1;
    update();
    Fx::tintSlow(this, Col::toColor(Col::GS_Zard_H));
    // The speed is read when the timer fires, so two quick touches both send the final value.
    Timer::singleShot(ACT_MS, this, [] { ShwNtv::setSpeed(Snd::speed); });
}

}
