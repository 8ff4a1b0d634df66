#include "app/hlp/Hlp.h"
#include "app/kit/Ftr.h"
#include "app/hlp/Hdr.h"
#include "app/hlp/Page.h"
#include "app/hlp/Sharh.h"
#include "ast/Dta.h"
#include "ast/Hlp.h"
#include "ast/Lng.h"
#include "ast/Stn.h"

namespace hlp {

Hlp::Hlp()
{
    hdr = new Hdr(this);
    sharh = new Sharh(this);
    ftr = new kit::Ftr(this);
    ftr->setPos(0, 870);
    // Back to the screen below this one in the history, built anew; the press ignores a
    // second touch while it runs.
    bBck = kit::Ftr::back(ftr, kit::BBck::Look::Label);
    ftr->row({{bBck, 70}});
}

QString Hlp::builtInTitle(const QString& lng)
{
    return lng == Lng::FA ? QStringLiteral("راهنما") : QStringLiteral("Help");
}

void Hlp::setData()
{
    QString title = Dta::get(name, {QStringLiteral("ttl")});
    if (title.isEmpty())
        title = builtInTitle(Stn::lng);
    hdr->setTitle(title);
    // The key is read once, as the page is chosen.
    sharh->setFrame(Page::labelFor(::Hlp::thsPge, Stn::lng));
}

QList<Prt*> Hlp::parts() { return {hdr, sharh, ftr}; }

void Hlp::hardBck() { bBck->doBtn(); }

}
