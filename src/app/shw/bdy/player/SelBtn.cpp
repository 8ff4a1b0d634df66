/*
 * Shows and hides a selector button, using its visibility as the state.
 */
#include "app/shw/bdy/player/SelBtn.h"
#include "ast/Fx.h"
#include "plat/Tween.h"

namespace shw {

SelBtn::SelBtn(QGraphicsItem* parent, const QString& art) : Btn(parent)
{
    if (!art.isEmpty())
        setArt(art);
    setVisible(false);
}

void SelBtn::show()
{
    if (isVisible())
        return;
    activate();
    Fx::popIn(this);
}

void SelBtn::hide()
{
    deactivate();
    // Ends a grow-in still under way, so it cannot keep changing the hidden button.
    Tween::stopAllOf(this);
    setVisible(false);
}

}
