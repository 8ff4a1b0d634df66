/*
 * Puts together the root screen and loads its word data where it is not yet held. The body's
 * double tap and the footer's Select both end in search(), which stores the form in Ser, resets
 * the root search and moves to its results.
 */
#include "app/rutShw/RutShw.h"
#include "app/App.h"
#include "app/Mov.h"
#include "app/kit/Hdr.h"
#include "app/rutShw/bdy/Bdy.h"
#include "app/rutShw/ftr/Ftr.h"
#include "ast/Dta.h"
#include "ast/Pge.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "ast/Wrd.h"

namespace rutShw {

RutShw::RutShw()
{
    hdr = new kit::Hdr(this);
    bdy = new Bdy(this);
    ftr = new Ftr(this);
    ftr->setPos(0, 880);
}

RutShw* RutShw::current() { return dynamic_cast<RutShw*>(App::thsPge()); }

// The key words must be loaded before the footer's BWrd looks up the root in init().
QList<Scr::Need> RutShw::needs()
{
    return {
        {[] { return Dta::hasAny(Dta::rutRef); }, [] { Dta::rutRef = Dta::readLines(QStringLiteral("rutRef.txt")); }},
        {[] { return Dta::hasAny(Dta::qrnWrd); }, [] { Wrd::load(); }},
    };
}

void RutShw::setData() { hdr->setTitle(Sel::serTxtRut, 55, -3); }

QList<Prt*> RutShw::parts() { return {hdr, bdy, ftr}; }

void RutShw::search(const QString& form)
{
    Ser::wrdTxtRut = form;
    Ser::resetRut();
    Mov::fwd(Pge::P_SerShwRut);
}

void RutShw::hardBck() { ftr->bBck->doBtn(); }

}
