#include "app/hlp/Hlp.h"
#include "app/Btn.h"
#include "app/Mov.h"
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
    bBck = new Btn(this);
    bBck->addFrame(Lng::FA, QStringLiteral("bBck_fa"));
    bBck->addFrame(Lng::EN, QStringLiteral("bBck_en"));
    // Back to the screen below this one in the history, built anew; the press ignores a
    // second touch while it runs.
    bBck->onAct = [] { Mov::bck(); };
}

QString Hlp::builtInTitle(const QString& lng)
{
    return lng == Lng::FA ? QStringLiteral("راهنما") : QStringLiteral("Help");
}

void Hlp::setData()
{
    const bool fa = Stn::lng == Lng::FA;
    QString title = Dta::get(name, {QStringLiteral("ttl")});
    if (title.isEmpty())
        title = builtInTitle(Stn::lng);
    hdr->setTitle(title);
    bBck->gotoAndStop(Stn::lng);
    bBck->setPos(fa ? 530 : 70, 930);
    // The key is read once, as the page is chosen.
    sharh->setFrame(Page::labelFor(::Hlp::thsPge, Stn::lng));
}

QList<Prt*> Hlp::parts() { return {hdr, sharh, bBck}; }

void Hlp::hardBck() { bBck->doBtn(); }

}
