/*
 * Gives the night item two looks and chooses between them from MaskInv::isOn at each call, so no
 * copy of the mask's state is kept here.
 */
#include "app/shw/pgeMnu/selector/bNgt/BNgt.h"
#include "app/shw/pgeMnu/PgeMnu.h"
#include "app/shw/pgeMnu/selector/Selector.h"
#include "ast/Pth.h"
#include "app/_maskInv/MaskInv.h"
#include "ast/PgeMnu.h"

namespace shw::pgemnu {

namespace {
const QString DAY = QStringLiteral("bDay");
}

BNgt::BNgt(Selector* selector) : Itm(selector, ::PgeMnu::Itm_NIGHTMODE, {::PgeMnu::Itm_NIGHTMODE, DAY}) {}

QString BNgt::lookId() const { return MaskInv::isOn ? DAY : id; }

void BNgt::act()
{
    PgeMnu* m = menu();
    if (!m)
        return;
    selector->setSelection(id);
    if (auto* mask = dynamic_cast<MaskInv*>(Pth::msk))
        mask->toggle();
    // This has to follow the toggle, because lookId reads the mask: switching it on gives "bDay".
    showLook();
    m->setTitle(lookId());
}

}
