/*
 * Any kind but TYPE_QRY, TYPE_TAF included, leads to TYPE_QRY.
 */
#include "app/shw/bdy/player/Snd1.h"
#include "ast/Snd.h"

namespace shw {

QString Snd1::target(const QString& chosen) const { return chosen == Snd::TYPE_QRY ? Snd::TYPE_VER : Snd::TYPE_QRY; }

}
