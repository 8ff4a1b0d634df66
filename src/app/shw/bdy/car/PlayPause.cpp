#include "app/shw/bdy/car/PlayPause.h"
#include "ast/Fx.h"

namespace shw {

PlayPause::PlayPause(QGraphicsItem* parent) : CarBtn(QString(), parent)
{
    addFrame(QStringLiteral("play"), QStringLiteral("shw_carPly"));
    addFrame(QStringLiteral("pause"), QStringLiteral("shw_carPus"));
    gotoAndStop(1);
}

void PlayPause::setIcon(const QString& icon) { gotoAndStop(icon); }

void PlayPause::touched(QPointF) { Fx::tintSlow(this, Fx::darkRed()); }

}
