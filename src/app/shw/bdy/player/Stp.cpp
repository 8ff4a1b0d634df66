/*
 * Ends playback on a touch, listening only with the in-app player.
 */
#include "app/shw/bdy/player/Stp.h"
#include "ast/Col.h"
#include "ast/Fx.h"
#include "ast/Snd.h"

namespace shw {

Stp::Stp(QGraphicsItem* parent) : Prt(parent)
{
    setArt(QStringLiteral("shw_playerStp"));
    // Stays hidden until the board's init shows it for the in-app player.
    setVisible(false);
    connect(this, &Clip::down, this, [this] {
        Fx::tintSlow(this, Col::toColor(Col::GS_Zersh_M));
        Snd::destroy();
    });
}

void Stp::activate()
{
    if (!Snd::ntvPly)
        setTouch(true);
}

void Stp::deactivate()
{
    if (!Snd::ntvPly)
        setTouch(false);
}

}
