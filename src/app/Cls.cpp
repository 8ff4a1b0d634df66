#include "app/Cls.h"
#include "ast/Pge.h"
#include "app/Scr.h"
#include "app/_standIn/StandIn.h"
#include "app/hlp/Hlp.h"
#include "app/hme/Hme.h"
#include "app/jozNum/JozNum.h"
#include "app/pgeNum/PgeNum.h"
#include "app/serShw/SerShw.h"
#include "app/serShwEn/SerShwEn.h"
#include "app/serShwFa/SerShwFa.h"
#include "app/serWrd/SerWrd.h"
#include "app/sel1/Sel1.h"
#include "app/shw/Shw.h"
#include "app/verNum/VerNum.h"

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
    else if (id == Pge::P_SerWrd)
        s = new serWrd::SerWrd();
    else if (id == Pge::P_SerShw)
        s = new serShw::SerShw();
    else if (id == Pge::P_SerShwFa)
        s = new serShwFa::SerShwFa();
    else if (id == Pge::P_SerShwEn)
        s = new serShwEn::SerShwEn();
    else if (Pge::isId(id))
        s = new StandIn();
    if (s)
        s->name = id;
    return s;
}
