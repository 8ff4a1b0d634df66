/*
 * Holds one fixed list of screens and answers lookups on it. The list is built at the first call
 * of rows(), and row() and ids() both read it from there, so makers, back rules and the order of
 * ids come from one place.
 */
#include "app/ScrTbl.h"
#include "app/abt/Abt.h"
#include "app/chpInt/ChpInt.h"
#include "app/favLst/FavLst.h"
#include "app/hlp/Hlp.h"
#include "app/hme/Hme.h"
#include "app/jozNum/JozNum.h"
#include "app/nte/Nte.h"
#include "app/nws/Nws.h"
#include "app/pgeNum/PgeNum.h"
#include "app/pkgLst/PkgLst.h"
#include "app/pkgShw/PkgShw.h"
#include "app/rutShw/RutShw.h"
#include "app/sel1/Sel1.h"
#include "app/serShw/SerShw.h"
#include "app/serShwEn/SerShwEn.h"
#include "app/serShwFa/SerShwFa.h"
#include "app/serShwInt/SerShwInt.h"
#include "app/serShwRut/SerShwRut.h"
#include "app/serWrd/SerWrd.h"
#include "app/shw/Shw.h"
#include "app/stn/Stn.h"
#include "app/verNum/VerNum.h"
#include "app/wrdLst/WrdLst.h"
#include "app/wrdShw/WrdShw.h"
#include "ast/Pge.h"

namespace {
// Each instance is a plain function that makes a T and hands it back as a Scr pointer, which lets
// one field of Row hold makers for unrelated screen types. The caller gets the new object.
template <typename T> Scr* make() { return new T(); }
}

// The smart results row has an empty back and P_SerShw as its drop, so Mov::bckTarget skips the
// fixed target, clears the P_SerShw entries and then asks the history. A row with both fields
// empty goes straight to the history.
const QList<ScrTbl::Row>& ScrTbl::rows()
{
    // id, maker, fixed back target, the id dropped from the history before going back.
    static const QList<Row> table{
        {Pge::P_Hme, make<hme::Hme>, {}, {}},
        {Pge::P_Sel1, make<sel1::Sel1>, Pge::P_Hme, {}},
        {Pge::P_JozNum, make<jozNum::JozNum>, Pge::P_Sel1, {}},
        {Pge::P_PgeNum, make<pgeNum::PgeNum>, Pge::P_Sel1, {}},
        {Pge::P_VerNum, make<verNum::VerNum>, {}, {}},
        {Pge::P_Shw, make<shw::Shw>, {}, {}},
        {Pge::P_SerWrd, make<serWrd::SerWrd>, {}, {}},
        {Pge::P_SerShw, make<serShw::SerShw>, {}, {}},
        {Pge::P_SerShwEn, make<serShwEn::SerShwEn>, {}, {}},
        {Pge::P_SerShwFa, make<serShwFa::SerShwFa>, {}, {}},
        // The smart results go back past every Arabic result screen they were reached through.
        {Pge::P_SerShwInt, make<serShwInt::SerShwInt>, {}, Pge::P_SerShw},
        {Pge::P_SerShwRut, make<serShwRut::SerShwRut>, {}, {}},
        {Pge::P_RutShw, make<rutShw::RutShw>, {}, {}},
        {Pge::P_WrdLst, make<wrdLst::WrdLst>, Pge::P_Hme, {}},
        {Pge::P_WrdShw, make<wrdShw::WrdShw>, {}, {}},
        {Pge::P_PkgLst, make<pkgLst::PkgLst>, {}, {}},
        {Pge::P_PkgShw, make<pkgShw::PkgShw>, {}, {}},
        {Pge::P_FavLst, make<favLst::FavLst>, {}, {}},
        {Pge::P_Stn, make<stn::Stn>, {}, {}},
        {Pge::P_Nte, make<nte::Nte>, {}, {}},
        {Pge::P_Nws, make<nws::Nws>, Pge::P_Hme, {}},
        {Pge::P_ChpInt, make<chpInt::ChpInt>, {}, {}},
        {Pge::P_Abt, make<abt::Abt>, Pge::P_Hme, {}},
        {Pge::P_Hlp, make<hlp::Hlp>, {}, {}},
    };
    return table;
}

const ScrTbl::Row* ScrTbl::row(const QString& id)
{
    // The pointer leads into the static list and stays good for the whole run. The first match
    // wins, so a second row with the same id would never be reached.
    for (const Row& r : rows())
        if (r.id == id)
            return &r;
    return nullptr;
}

const QStringList& ScrTbl::ids()
{
    static const QStringList all = [] {
        QStringList out;
        for (const Row& r : rows())
            out << r.id;
        return out;
    }();
    return all;
}
