#include "BOk.h"
#include "../../Shw.h"
#include "../../txtCpy/TxtCpy.h"
#include "../PgeMnu.h"
#include "Bok.h"
#include "Dta.h"
#include "Mov.h"
#include "Pge.h"
#include "Pkg.h"
#include "Pth.h"
#include "Sel.h"
#include "Snd.h"
#include "_toast/Toast.h"
#include "ast/PgeMnu.h"

namespace shw::pgemnu {

BOk::BOk(PgeMnu* menu) : MnuBtn(menu, QStringLiteral("pgeMnu"), QStringLiteral("bOk")), mnu(menu) {}

void BOk::init()
{
    Btn::init();
    setVisible(false);
}

void BOk::show()
{
    if (isShown())
        return;
    activate();
    setVisible(true);
}

void BOk::act()
{
    // Nothing is carried out before an item is marked in this opening, nor by a menu that is
    // not the current screen's.
    auto* r = dynamic_cast<Shw*>(Pth::thsPge());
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
    (new Toast())->show(Pth::thsPge(), text);
}

}
