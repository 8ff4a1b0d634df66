/*
 * Hides the menu on Cancel, provided it belongs to the current screen.
 */
#include "app/shw/wrdMnu/bCcl/BCcl.h"
#include "app/shw/wrdMnu/WrdMnu.h"

namespace shw::wrdmnu {

BCcl::BCcl(WrdMnu* menu) : MnuBtn(menu, QStringLiteral("wrdMnu"), QStringLiteral("bCcl")), mnu(menu) {}

void BCcl::act()
{
    if (WrdMnu::current() == mnu)
        mnu->hide();
}

}
