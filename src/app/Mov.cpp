/*
 * Swaps the app's one screen for another. Each move reads the current screen, gets the next one
 * from Cls, and only then takes the old one off and puts the new one on, so an id that yields no
 * screen leaves the current one standing.
 */
#include "app/Mov.h"
#include "app/App.h"
#include "ast/Bck.h"
#include "app/Cls.h"
#include "ast/Hlp.h"
#include "ast/Pge.h"
#include "ast/Pth.h"
#include "app/Scr.h"
#include "app/ScrTbl.h"

void Mov::fwd(const QString& id)
{
    Scr* cur = App::thsPge();
    Scr* next = Cls::getPge(id);
    if (!next || !App::i)
        return;
    App::i->remPge(cur);
    App::i->addPge(next);
}

QString Mov::bckTarget(const QString& id)
{
    const ScrTbl::Row* r = ScrTbl::row(id);
    if (r && !r->back.isEmpty())
        return r->back;
    // Dropping comes before the history is read, so asking for the target can change the history.
    // A fixed target has returned above and drops nothing.
    if (r && !r->drop.isEmpty())
        Bck::remThs(r->drop);
    return Bck::getPrvPge();
}

void Mov::bck()
{
    Scr* cur = App::thsPge();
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
    if (Scr* cur = App::thsPge())
        Hlp::thsPge = cur->name;
    fwd(Pge::P_Hlp);
}

void Mov::reopen()
{
    Scr* cur = App::thsPge();
    if (!cur || !App::i)
        return;
    Scr* next = Cls::getPge(cur->name);
    if (!next)
        return;
    Bck::rem(1);
    App::i->remPge(cur);
    App::i->addPge(next);
}
