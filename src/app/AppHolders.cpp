/*
 * Puts the app's static state back to its start values by calling one reset after another, so that
 * a test does not start from what an earlier one left behind. The calls run in three groups,
 * platform hooks, services, then the app layer, and alphabetically within each.
 */
#include "app/AppHolders.h"
#include "app/App.h"
#include "app/Main.h"
#include "app/_maskInv/MaskInv.h"
#include "app/serWrd/Typ.h"
#include "ast/Anm.h"
#include "ast/Artwork.h"
#include "ast/Bck.h"
#include "ast/Dta.h"
#include "ast/Dwn.h"
#include "ast/Evt.h"
#include "ast/Ext.h"
#include "ast/Fav.h"
#include "ast/FstRun.h"
#include "ast/Hlp.h"
#include "ast/Int.h"
#include "ast/Liv.h"
#include "ast/Lod.h"
#include "ast/Nws.h"
#include "ast/Ofl.h"
#include "ast/Ops.h"
#include "ast/PgeMnu.h"
#include "ast/Pkg.h"
#include "ast/PkgPlayer.h"
#include "ast/Pth.h"
#include "ast/Ref.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "ast/Shr.h"
#include "ast/Snd.h"
#include "ast/StgTxt.h"
#include "ast/Stn.h"
#include "ast/Upd.h"
#include "ast/Url.h"
#include "ast/WrdMnu.h"
#include "plat/Browser.h"
#include "plat/ShareSheet.h"
#include "plat/StoragePermission.h"

void AppHolders::resetAll()
{
    // The platform layer's hooks for tests.
    Browser::reset();
    ShareSheet::reset();
    StoragePermission::reset();
    // The holders and services.
    Anm::reset();
    Artwork::reset();
    Bck::reset();
    Dta::reset();
    Dwn::reset();
    Evt::reset();
    Ext::reset();
    Fav::reset();
    FstRun::reset();
    Hlp::reset();
    Int::reset();
    Liv::reset();
    Lod::reset();
    Nws::reset();
    Ofl::reset();
    Ops::reset();
    PgeMnu::reset();
    Pkg::reset();
    PkgPlayer::reset();
    // App's constructor stores its curId, showHlp, nwsChanged and toast functions in Pth, so a new
    // App sets them again after this.
    Pth::reset();
    Ref::reset();
    Sel::reset();
    Ser::resetAll();
    Shr::reset();
    Snd::reset();
    StgTxt::reset();
    Stn::reset();
    Upd::reset();
    Url::reset();
    WrdMnu::reset();
    // The app layer.
    App::reset();
    // App::reset above restores isActive and quit; it does not destroy an App that exists.
    Main::reset();
    MaskInv::reset();
    Typ::reset();
}
