/*
 * Sorts the key words, settles the page and refills the body when the page changes. The word
 * buttons find their words by position in Dta::qrnWrd, so the sort has to come before the body's
 * init.
 */
#include "app/wrdLst/WrdLst.h"
#include "app/App.h"
#include "app/kit/Hdr.h"
#include "app/wrdLst/bdy/Bdy.h"
#include "app/wrdLst/ftr/Ftr.h"
#include "ast/Dta.h"
#include "ast/Lng.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "ast/Wrd.h"
#include <algorithm>

namespace wrdLst {

WrdLst::WrdLst()
{
    hdr = new kit::Hdr(this);
    bdy = new Bdy(this);
    ftr = new Ftr(this);
    ftr->setPos(0, 880);
}

WrdLst* WrdLst::current() { return dynamic_cast<WrdLst*>(App::thsPge()); }

void WrdLst::srt(const QString& lng)
{
    const int f = lng == Lng::FA ? 0 : 1;
    // Picks one field of a line split at @: from "a@b" Persian sorts by a and English by b.
    const auto name = [f](const QString& line) { return line.section(QLatin1Char('@'), f, f); };
    std::stable_sort(Dta::qrnWrd.begin(), Dta::qrnWrd.end(),
                     [&name](const QString& a, const QString& b) { return name(a) < name(b); });
}

QList<Scr::Need> WrdLst::needs()
{
    return {{[] { return Dta::hasAny(Dta::qrnWrd); }, [] { Wrd::load(); }}};
}

void WrdLst::setData()
{
    srt(Stn::lng);
    // The page is 1 or 2, whatever it held.
    if (Sel::wrdPge != 2)
        Sel::wrdPge = 1;
    hdr->setTitle(Dta::get(name, {QStringLiteral("ttl")}), 55, -3);
}

QList<Prt*> WrdLst::parts() { return {hdr, bdy, ftr}; }

void WrdLst::update(bool withBody)
{
    if (withBody) {
        bdy->init();
        // Has to follow init, which sets each button's visibility; activate turns on only the
        // visible ones.
        bdy->activate();
    }
    ftr->update();
}

void WrdLst::hardBck() { ftr->bBck->doBtn(); }

}
