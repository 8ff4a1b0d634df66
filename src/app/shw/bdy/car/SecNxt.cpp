/*
 * Hands the forward skip to ShwPlayer, which is told the direction by ">".
 */
#include "app/shw/bdy/car/SecNxt.h"
#include "ast/ShwPlayer.h"

namespace shw {

void SecNxt::act() { ShwPlayer::move(QStringLiteral(">")); }

}
