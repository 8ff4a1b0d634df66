/*
 * Turns a touch into play or pause according to the player's own state, while the icon is set
 * separately through setIcon. Its show and hide leave visibility alone.
 */
#include "app/shw/bdy/player/PlyPus.h"
#include "ast/Col.h"
#include "ast/Fx.h"
#include "ast/Snd.h"

namespace shw {

PlyPus::PlyPus(QGraphicsItem* parent) : Btn(parent)
{
    addFrame(QStringLiteral("play"), QStringLiteral("shw_playerPly"));
    addFrame(QStringLiteral("pause"), QStringLiteral("shw_playerPus"));
    gotoAndStop(1);
}

void PlyPus::show()
{
    if (shown)
        return;
    shown = true;
    hidden = false;
    activate();
}

void PlyPus::hide()
{
    // The flag starts false, so the first hide does switch the taps off.
    if (hidden)
        return;
    hidden = true;
    shown = false;
    deactivate();
}

void PlyPus::setIcon(const QString& icon) { gotoAndStop(icon); }

void PlyPus::touched(QPointF)
{
    Fx::tintSlow(this, Col::toColor(Col::GS_Zersh_M));
    // The icon follows the player's notices, not the touch.
    if (Snd::paused())
        Snd::play();
    else
        Snd::pause();
}

}
