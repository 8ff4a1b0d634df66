#include "app/Cls.h"
#include "ast/Pge.h"
#include "app/Scr.h"
#include "app/_standIn/StandIn.h"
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
#include "app/serShw/SerShw.h"
#include "app/serShwEn/SerShwEn.h"
#include "app/serShwFa/SerShwFa.h"
#include "app/serShwInt/SerShwInt.h"
#include "app/serShwRut/SerShwRut.h"
#include "app/serWrd/SerWrd.h"
#include "app/sel1/Sel1.h"
#include "app/shw/Shw.h"
#include "app/stn/Stn.h"
#include "app/verNum/VerNum.h"
#include "app/wrdLst/WrdLst.h"
#include "app/wrdShw/WrdShw.h"

Scr* Cls::getPge(const QString& id)
{
    Scr* s = nullptr;
    if (id == Pge::P_Hme)
        s = new hme::Hme();
    else if (id == Pge::P_Hlp)
        s = new hlp::Hlp();
    else if (id == Pge::P_Shw)
        s = new shw::Shw();
    else if (id == Pge::P_Sel1)
        s = new sel1::Sel1();
    else if (id == Pge::P_VerNum)
        s = new verNum::VerNum();
    else if (id == Pge::P_JozNum)
        s = new jozNum::JozNum();
    else if (id == Pge::P_PgeNum)
        s = new pgeNum::PgeNum();
    else if (id == Pge::P_Nws)
        s = new nws::Nws();
    else if (id == Pge::P_ChpInt)
        s = new chpInt::ChpInt();
    else if (id == Pge::P_Abt)
        s = new abt::Abt();
    else if (id == Pge::P_Stn)
        s = new stn::Stn();
    else if (id == Pge::P_FavLst)
        s = new favLst::FavLst();
    else if (id == Pge::P_Nte)
        s = new nte::Nte();
    else if (id == Pge::P_PkgLst)
        s = new pkgLst::PkgLst();
    else if (id == Pge::P_PkgShw)
        s = new pkgShw::PkgShw();
    else if (id == Pge::P_WrdLst)
        s = new wrdLst::WrdLst();
    else if (id == Pge::P_WrdShw)
        s = new wrdShw::WrdShw();
    else if (id == Pge::P_RutShw)
        s = new rutShw::RutShw();
    else if (id == Pge::P_SerWrd)
        s = new serWrd::SerWrd();
    else if (id == Pge::P_SerShw)
        s = new serShw::SerShw();
    else if (id == Pge::P_SerShwFa)
        s = new serShwFa::SerShwFa();
    else if (id == Pge::P_SerShwEn)
        s = new serShwEn::SerShwEn();
    else if (id == Pge::P_SerShwInt)
        s = new serShwInt::SerShwInt();
    else if (id == Pge::P_SerShwRut)
        s = new serShwRut::SerShwRut();
    else if (Pge::isId(id))
        s = new StandIn();
    if (s)
        s->name = id;
    return s;
}
