#include "app/nws/Nws.h"
#include "app/Btn.h"
#include "app/Mov.h"
#include "app/kit/Hdr.h"
#include "app/nws/BLnk.h"
#include "app/nws/Sharh.h"
#include "ast/Dta.h"
#include "ast/Lng.h"
#include "ast/Stn.h"

namespace nws {

Nws::Nws()
{
    hdr = new kit::Hdr(this);
    sharh = new Sharh(this);
    bBck = new Btn(this);
    bBck->addFrame(Lng::FA, QStringLiteral("bBck_fa"));
    bBck->addFrame(Lng::EN, QStringLiteral("bBck_en"));
    // Home, whatever came before.
    bBck->onAct = [] { Mov::bck(); };
    bLnk = new BLnk(this);
}

void Nws::setData()
{
    const bool fa = Stn::lng == Lng::FA;
    hdr->setTitle(Dta::get(name, {QStringLiteral("ttl")}), 55, -3);
    bBck->gotoAndStop(Stn::lng);
    bBck->setPos(fa ? 530 : 70, 930);
    bLnk->setPos(fa ? 80 : 520, 930);
}

QList<Prt*> Nws::parts() { return {hdr, sharh, bBck, bLnk}; }

void Nws::update(bool)
{
    sharh->update();
    bLnk->update();
}

void Nws::hardBck() { bBck->doBtn(); }

}
