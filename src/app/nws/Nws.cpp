/*
 * Assembles the news screen from header, body and footer, the link button being a child of the
 * footer. update() refreshes the body and then the button, and the hardware back runs the footer's
 * back button.
 */
#include "app/nws/Nws.h"
#include "app/kit/Ftr.h"
#include "app/kit/Hdr.h"
#include "app/nws/BLnk.h"
#include "app/nws/Sharh.h"
#include "ast/Dta.h"

namespace nws {

Nws::Nws()
{
    hdr = new kit::Hdr(this);
    sharh = new Sharh(this);
    ftr = new kit::Ftr(this);
    ftr->setPos(0, 870);
    // Home, whatever came before.
    bBck = kit::Ftr::back(ftr, kit::BBck::Look::Label);
    bLnk = new BLnk(ftr);
    ftr->row({{bBck, 70}, {bLnk, 520}});
}

void Nws::setData()
{
    hdr->setTitle(Dta::get(name, {QStringLiteral("ttl")}), 55, -3);
}

QList<Prt*> Nws::parts() { return {hdr, sharh, ftr}; }

void Nws::update(bool)
{
    sharh->update();
    bLnk->update();
}

void Nws::hardBck() { bBck->doBtn(); }

}
