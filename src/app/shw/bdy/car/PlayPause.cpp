#include "app/shw/bdy/car/PlayPause.h"
#include "ast/Fx.h"
#include "ast/Snd.h"

namespace shw {

PlayPause::PlayPause(QGraphicsItem* parent) : CarBtn(QString(), parent)
{
    addFrame(QStringLiteral("play"), QStringLiteral("shw_carPly"));
    addFrame(QStringLiteral("pause"), QStringLiteral("shw_carPus"));
    gotoAndStop(1);
}

void PlayPause::setIcon(const QString& icon) { gotoAndStop(icon); }

void PlayPause::touched(QPointF)
{
    // The icon waits for the player's report of the new state.
    if (Snd::paused())
        Snd::play();
    else
        Snd::pause();
    Fx::tintSlow(this, Fx::darkRed());
}

}
