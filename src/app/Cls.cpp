#include "Cls.h"
#include "Pge.h"
#include "Scr.h"
#include "_standIn/StandIn.h"
#include "hlp/Hlp.h"
#include "hme/Hme.h"
#include "shw/Shw.h"

Scr* Cls::getPge(const QString& id)
{
    Scr* s = nullptr;
    if (id == Pge::P_Hme)
        s = new hme::Hme();
    else if (id == Pge::P_Hlp)
        s = new hlp::Hlp();
    else if (id == Pge::P_Shw)
        s = new shw::Shw();
    else if (Pge::isId(id))
        s = new StandIn();
    if (s)
        s->name = id;
    return s;
}
