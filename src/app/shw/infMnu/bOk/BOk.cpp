#include "app/shw/infMnu/bOk/BOk.h"
#include "app/shw/infMnu/InfMnu.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "plat/TextField.h"

namespace shw {

BOk::BOk(InfMnu* menu) : Btn(menu), mnu(menu)
{
    setArt(QStringLiteral("shw_infMnuOk"));
    ttl = new TextField(this);
    ttl->setWordWrap(false);
    ttl->setAutoSize(TextField::AutoSize::Center);
    ttl->setWidth(180);
    ttl->setAcceptedMouseButtons(Qt::NoButton);
}

void BOk::activate()
{
    // The word menu's OK text: the table has none of the info menu's own.
    ttl->setText(Dta::get(QStringLiteral("shw"), {QStringLiteral("wrdMnu"), QStringLiteral("bOk")}));
    if (Stn::lng == Lng::FA) {
        Fnt::setFont(ttl, Fnt::TITR, 42, 0, Col::Zard_M, Aln::C);
        ttl->setPos(-90, -38);
    } else {
        Fnt::setFont(ttl, Fnt::FRANKLIN, 34, -28, Col::Zard_M, Aln::C);
        ttl->setPos(-90, -50);
    }
    Btn::activate();
}

void BOk::act() { mnu->hide(); }

}
