#include "app/App.h"
#include "app/shw/pgeMnu/bOk/BOk.h"
#include "app/shw/Shw.h"
#include "app/shw/txtCpy/TxtCpy.h"
#include "app/shw/pgeMnu/PgeMnu.h"
#include "ast/Bok.h"
#include "ast/Dta.h"
#include "app/Mov.h"
#include "ast/Pge.h"
#include "ast/Pkg.h"
#include "ast/Pth.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "app/_toast/Toast.h"
#include "ast/PgeMnu.h"

namespace shw::pgemnu {

BOk::BOk(PgeMnu* menu) : MnuOk(menu, QStringLiteral("pgeMnu")), mnu(menu) {}

void BOk::act()
{
    // Nothing is carried out before an item is marked in this opening, nor by a menu that is
    // not the current screen's.
    auto* r = dynamic_cast<Shw*>(App::thsPge());
    if (!r || r->pgeMnu != mnu || !isShown())
        return;
    const QString& sel = ::PgeMnu::sel;
    if (sel == ::PgeMnu::Itm_COPY) {
        // Playback goes on under the share dialog.
        mnu->hide();
        r->txtCpy->show();
    } else if (sel == ::PgeMnu::Itm_SAVE) {
        Snd::destroy();
        Sel::pkgNum = Sel::chpNum;
        Pkg::autoPressPlus = true;
        Mov::fwd(Pge::P_PkgLst);
    } else if (sel == ::PgeMnu::Itm_SETTING) {
        Snd::destroy();
        Mov::fwd(Pge::P_Stn);
    } else if (sel == ::PgeMnu::Itm_SEARCH) {
        Snd::destroy();
        Mov::fwd(Pge::P_SerWrd);
    } else if (sel == ::PgeMnu::Itm_BOOKMARK) {
        bookmark();
    } else if (sel == ::PgeMnu::Itm_NIGHTMODE) {
        // The switch happened at the tap.
        mnu->hide();
    }
}

void BOk::bookmark()
{
    // The verse on screen now, which continuous play may have moved on since the opening.
    if (Bok::setTo(Sel::chpNum, Sel::verNum)) {
        Snd::destroy();
        Mov::fwd(Pge::P_Hme);
        return;
    }
    // The write has been traced; the user is told, and stays with the verse and its playback.
    mnu->hide();
    QString text = Dta::get(QStringLiteral("shw"), {QStringLiteral("toast"), QStringLiteral("bookmark")});
    if (text.isEmpty())
        text = Dta::get(QStringLiteral("shw"), {QStringLiteral("toast"), QStringLiteral("error")});
    (new Toast())->show(App::thsPge(), text);
}

}
