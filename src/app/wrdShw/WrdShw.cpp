/*
 * Copies one row of the key-word table into the shared `Sel` fields, which the title and the body
 * then show. setData therefore has to run before the body's init. The share text is taken from the
 * text fields on show, not from `Sel`.
 */
#include "app/wrdShw/WrdShw.h"
#include "app/App.h"
#include "app/_toast/Toast.h"
#include "app/kit/ShareOrCopy.h"
#include "app/kit/Hdr.h"
#include "app/kit/LongText.h"
#include "app/wrdShw/bdy/Bdy.h"
#include "app/wrdShw/ftr/Ftr.h"
#include "ast/Dta.h"
#include "ast/Lng.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "ast/Wrd.h"
#include "plat/TextField.h"

namespace wrdShw {

WrdShw::WrdShw()
{
    hdr = new kit::Hdr(this);
    bdy = new Bdy(this);
    ftr = new Ftr(this);
    ftr->setPos(0, 880);
}

WrdShw* WrdShw::current() { return dynamic_cast<WrdShw*>(App::thsPge()); }

void WrdShw::setData()
{
    // A position outside the table gives empty fields.
    const QStringList f = Wrd::flds(int(std::min<unsigned>(Sel::wrdNum, unsigned(INT_MAX))));
    // Name, root, related word and commentary come as pairs of fields, the FA one first: the root
    // is field 2 with FA and field 3 otherwise. Fields 4 and 7 serve both languages.
    const bool fa = Stn::lng == Lng::FA;
    Sel::wrdNme = f.value(fa ? 0 : 1);
    Sel::wrdRut = f.value(fa ? 2 : 3);
    Sel::wrdTtl = f.value(4);
    Sel::wrdSim = f.value(fa ? 5 : 6);
    Sel::wrdVer = f.value(7);
    Sel::wrdSha = f.value(fa ? 8 : 9);
    hdr->setTitle(Sel::wrdNme, 55, -3);
}

QList<Prt*> WrdShw::parts() { return {hdr, bdy, ftr}; }

QString WrdShw::shareText() const
{
    return hdr->ttl->text() + QStringLiteral("\r\n\n") + bdy->sharh->tlfText->text();
}

void WrdShw::share()
{
    kit::ShareOrCopy::run(this, shareText(), Dta::get(name, {QStringLiteral("toast"), QStringLiteral("copy")}),
                          QStringLiteral("the key word's text"));
}

void WrdShw::hardBck() { ftr->bBck->doBtn(); }

}
