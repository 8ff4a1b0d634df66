/*
 * Hands the backward skip to ShwPlayer, which is told the direction by "<".
 */
#include "app/shw/bdy/car/SecPrv.h"
#include "ast/ShwPlayer.h"

namespace shw {

void SecPrv::act() { ShwPlayer::move(QStringLiteral("<")); }

}
