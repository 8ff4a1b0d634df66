/*
 * Holds the settings body in a scrolling window between a header and a footer. The scroller runs
 * from activated until closing. The footer button and the hardware back key both end in back,
 * which saves first and then moves to the earlier screen.
 */
#include "app/stn/Stn.h"
#include "app/App.h"
#include "app/Mov.h"
#include "app/_toast/Toast.h"
#include "app/kit/Ftr.h"
#include "app/kit/Hdr.h"
#include "app/stn/bdy/Bdy.h"
#include "ast/Dta.h"
#include "ast/Pge.h"
#include "ast/Stn.h"
#include "plat/IOSScrollArea.h"
#include "plat/Stage.h"

namespace stn {

namespace {
const QRectF WINDOW(0, 110, Stage::W, 770); // the body's window, between header and footer
}

Stn::Stn()
{
    hdr = new kit::Hdr(this);
    bdy = new Bdy(this);
    bdy->setPos(WINDOW.topLeft());
    scroller = new IOSScrollArea(this);
    scroller->setPos(WINDOW.topLeft());
    scroller->setSize(WINDOW.width(), WINDOW.height());
    scroller->setType(IOSScrollArea::VERTICAL);
    scroller->setItem(bdy);
    ftr = new kit::Ftr(this);
    // The footer starts where the window ends: 110 + 770 = 880.
    ftr->setPos(0, 880);
    bBck = kit::Ftr::back(ftr, kit::BBck::Look::Label);
    bBck->onAct = [this] { back(); };
    ftr->row({{bBck, 62}});
}

Stn* Stn::current() { return dynamic_cast<Stn*>(App::thsPge()); }

QList<Scr::Need> Stn::needs()
{
    return {{[] { return Dta::has(Dta::qryDta); }, [] { Dta::qryDta = Dta::readXml(QStringLiteral("qryDta.xml")); }}};
}

void Stn::setData()
{
    hdr->setTitle(Dta::get(name, {QStringLiteral("ttl")}), 55, -3);
}

QList<Prt*> Stn::parts() { return {hdr, bdy, ftr}; }

void Stn::activated() { scroller->scrollOn(); }

void Stn::closing() { scroller->scrollOff(); }

void Stn::back()
{
    const bool ok = ::Stn::save();
    // Fetched before Mov::bck, as this screen may not outlast the move; afterwards only the locals
    // and the screen then current are used.
    const QString msg = Dta::get(name, {QStringLiteral("toast"), QStringLiteral("saveErr")});
    Mov::bck();
    if (!ok)
        if (Scr* s = App::thsPge())
            (new Toast())->show(s, msg);
}

void Stn::hardBck() { bBck->doBtn(); }

}
