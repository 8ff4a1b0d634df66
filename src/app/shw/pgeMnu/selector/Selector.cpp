/*
 * Lays out the six items and says what a pick does: the title describes it, OK appears, and the id
 * is stored where OK's act reads it.
 */
#include "app/shw/pgeMnu/selector/Selector.h"
#include "app/shw/pgeMnu/PgeMnu.h"
#include "ast/PgeMnu.h"

namespace shw::pgemnu {

Selector::Selector(PgeMnu* menu) : kit::Selector(menu, QStringLiteral("shw_pgeMnuSelBg"))
{
    bSav = new BSav(this);
    bCpy = new BCpy(this);
    bBok = new BBok(this);
    bSer = new BSer(this);
    bStn = new BStn(this);
    bNgt = new BNgt(this);
    add(bSav, {110, 30});
    add(bCpy, {110, 150});
    add(bBok, {110, 270});
    add(bSer, {390, 30});
    add(bStn, {390, 150});
    add(bNgt, {390, 270});
    // bOk is read through menu at the pick: build makes the selector before OK, so it is still
    // null here.
    onPick = [menu](const QString& id) {
        menu->setTitle(id);
        menu->bOk->show();
        ::PgeMnu::sel = id;
    };
}

}
