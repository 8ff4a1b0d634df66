#include "Mov.h"
#include "App.h"
#include "Bck.h"
#include "Cls.h"
#include "Hlp.h"
#include "Pge.h"
#include "Pth.h"
#include "Scr.h"

void Mov::fwd(const QString& id)
{
    Scr* cur = Pth::thsPge();
    Scr* next = Cls::getPge(id);
    if (!next || !App::i)
        return;
    App::i->remPge(cur);
    App::i->addPge(next);
}

QString Mov::bckTarget(const QString& id)
{
    if (id == Pge::P_Abt || id == Pge::P_Nws || id == Pge::P_Sel1 || id == Pge::P_WrdLst)
        return Pge::P_Hme;
    if (id == Pge::P_JozNum || id == Pge::P_PgeNum)
        return Pge::P_Sel1;
    if (id == Pge::P_SerShwInt)
        Bck::remThs(Pge::P_SerShw);
    return Bck::getPrvPge();
}

void Mov::bck()
{
    Scr* cur = Pth::thsPge();
    if (!cur || !App::i)
        return;
    Scr* next = Cls::getPge(bckTarget(cur->name));
    if (!next)
        return;
    Bck::rem();
    App::i->remPge(cur);
    App::i->addPge(next);
}

void Mov::hlp()
{
    if (Scr* cur = Pth::thsPge())
        Hlp::thsPge = cur->name;
    fwd(Pge::P_Hlp);
}

void Mov::reopen()
{
    Scr* cur = Pth::thsPge();
    if (!cur || !App::i)
        return;
    Scr* next = Cls::getPge(cur->name);
    if (!next)
        return;
    Bck::rem(1);
    App::i->remPge(cur);
    App::i->addPge(next);
}
