#include "app/shw/wrdMnu/bOk/BOk.h"
#include "app/shw/wrdMnu/WrdMnu.h"
#include "app/Mov.h"
#include "ast/Pge.h"
#include "ast/Ser.h"
#include "ast/Snd.h"
#include "ast/WrdMnu.h"

namespace shw::wrdmnu {

BOk::BOk(WrdMnu* menu) : MnuOk(menu, QStringLiteral("wrdMnu")), mnu(menu) {}

void BOk::act()
{
    // Nothing is handed over before an item is chosen in this opening, nor by a menu that is
    // not the current screen's. The choice is read now: one made during the press counts.
    if (WrdMnu::current() != mnu || !isShown())
        return;
    const QString& sel = ::WrdMnu::sel;
    if (sel == ::WrdMnu::Itm_ROOT || sel == ::WrdMnu::Itm_WORD) {
        Snd::destroy();
        const bool root = sel == ::WrdMnu::Itm_ROOT;
        Ser::typTxtRt = root ? Ser::wrdMnuRut : QString();
        Ser::typTxtAr = root ? QString() : Ser::wrdMnuWrd;
        Ser::typTxtFa.clear();
        Ser::typTxtEn.clear();
        Mov::fwd(Pge::P_SerWrd);
    } else if (sel == ::WrdMnu::Itm_INTELLIGENT) {
        Snd::destroy();
        Ser::resetInt();
        Mov::fwd(Pge::P_SerShwInt);
    }
}

}
