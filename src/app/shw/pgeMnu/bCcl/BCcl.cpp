#include "BCcl.h"
#include "../PgeMnu.h"

namespace shw::pgemnu {

BCcl::BCcl(PgeMnu* menu) : MnuBtn(menu, QStringLiteral("pgeMnu"), QStringLiteral("bCcl")), mnu(menu) {}

void BCcl::act()
{
    if (PgeMnu::current() == mnu)
        mnu->hide();
}

}
