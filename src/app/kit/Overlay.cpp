/*
 * Runs opening and closing around one flag, set before the pop-out and cleared at its end or by
 * closeNow. While it is set the overlay is still visible, so show and hide both do nothing.
 */
#include "app/kit/Overlay.h"
#include "ast/Fx.h"
#include "plat/Stage.h"
#include "plat/Tween.h"

namespace kit {

Overlay::Overlay(QGraphicsItem* parent) : Prt(parent)
{
    setVisible(false);
    setPos(Stage::W / 2, Stage::H / 2);
}

void Overlay::show()
{
    if (isVisible() || !mayOpen())
        return;
    opening();
    activate();
    Fx::popIn(this);
}

void Overlay::hide()
{
    if (!isVisible() || closing)
        return;
    deactivate();
    closing = true;
    Tween::stopAllOf(this);
    Fx::popOut(this, 1, [this] { closing = false; });
}

void Overlay::closeNow()
{
    Tween::stopAllOf(this);
    setVisible(false);
    // Cleared by hand, since a stopped pop-out may not reach its callback; left set, the flag
    // would block the next hide.
    closing = false;
}

void Overlay::activate() { setTouch(true); }

void Overlay::deactivate() { setTouch(false); }

}
