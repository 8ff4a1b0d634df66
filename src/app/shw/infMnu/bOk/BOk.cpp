/*
 * Gives the info menu's OK its table keys, art and label width, and hides the menu on its press.
 */
#include "app/shw/infMnu/bOk/BOk.h"
#include "app/shw/infMnu/InfMnu.h"

namespace shw {

BOk::BOk(InfMnu* menu)
    : MnuBtn(menu, QStringLiteral("wrdMnu"), QStringLiteral("bOk"), QStringLiteral("shw_infMnuOk"), 180), mnu(menu)
{
}

void BOk::act() { mnu->hide(); }

}
