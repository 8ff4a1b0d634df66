/*
 * Closes the page menu, but only while it is the current screen's own menu.
 */
#include "app/shw/pgeMnu/bCcl/BCcl.h"
#include "app/shw/pgeMnu/PgeMnu.h"

namespace shw::pgemnu {

BCcl::BCcl(PgeMnu* menu) : MnuBtn(menu, QStringLiteral("pgeMnu"), QStringLiteral("bCcl")), mnu(menu) {}

void BCcl::act()
{
    if (PgeMnu::current() == mnu)
        mnu->hide();
}

}
