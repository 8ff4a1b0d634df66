/*
 * Stacks the three search items and records the picked one for OK.
 */
#include "app/shw/wrdMnu/selector/Selector.h"
#include "app/shw/wrdMnu/WrdMnu.h"
#include "ast/WrdMnu.h"

namespace shw::wrdmnu {

Selector::Selector(WrdMnu* menu) : kit::Selector(menu, QStringLiteral("shw_wrdMnuSelBg"))
{
    bRut = new BRut(this);
    bWrd = new BWrd(this);
    bInt = new BInt(this);
    add(bRut, {110, 30});
    add(bWrd, {110, 140});
    add(bInt, {110, 250});
    // bOk is looked up at pick time, as WrdMnu::build makes it after this selector.
    onPick = [menu](const QString& id) {
        menu->bOk->show();
        ::WrdMnu::sel = id;
    };
}

}
