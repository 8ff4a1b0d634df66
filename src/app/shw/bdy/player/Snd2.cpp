/*
 * Any kind but TYPE_TAF, TYPE_QRY included, leads to TYPE_TAF.
 */
#include "app/shw/bdy/player/Snd2.h"
#include "ast/Snd.h"

namespace shw {

QString Snd2::target(const QString& chosen) const { return chosen == Snd::TYPE_TAF ? Snd::TYPE_VER : Snd::TYPE_TAF; }

}
