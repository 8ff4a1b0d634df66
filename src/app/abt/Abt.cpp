#include "app/abt/Abt.h"
#include "app/App.h"
#include "app/abt/BBck.h"
#include "app/abt/Mnu.h"
#include "app/abt/Tmr.h"
#include "app/abt/Vlt.h"
#include "app/kit/Hdr.h"
#include "ast/Dta.h"
#include "ast/Lng.h"
#include "ast/Liv.h"
#include "ast/Stn.h"

namespace abt {

const QStringList Abt::BTNS{QStringLiteral("bVlt"), QStringLiteral("bTmr"), QStringLiteral("bTel"), QStringLiteral("bEml")};

Abt::Abt()
{
    hdr = new kit::Hdr(this);
    mnu = new abt::Mnu(this);
    vlt = new abt::Vlt(this);
    tmr = new abt::Tmr(this);
    bBck = new BBck(this);
}

Abt* Abt::current() { return dynamic_cast<Abt*>(App::thsPge()); }

void Abt::setData()
{
    hdr->setTitle(Dta::get(name, {QStringLiteral("ttl")}), 55, -3);
    bBck->gotoAndStop(Stn::lng);
    bBck->setPos(Stn::lng == Lng::FA ? 530 : 70, 930);
    // For the live-class panel: the notice is fetched once a run, whatever it brings.
    Liv::check();
}

QList<Prt*> Abt::parts() { return {hdr, mnu, bBck}; }

void Abt::openPanel(Which p)
{
    mnu->hide();
    if (p == Product)
        vlt->show();
    else
        tmr->show();
}

void Abt::closing() { tmr->stopCountdown(); }

void Abt::hardBck() { bBck->doBtn(); }

}
