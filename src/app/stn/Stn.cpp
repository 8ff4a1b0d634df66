#include "app/stn/Stn.h"
#include "app/App.h"
#include "app/Btn.h"
#include "app/Mov.h"
#include "app/_toast/Toast.h"
#include "app/kit/Hdr.h"
#include "app/stn/bdy/Bdy.h"
#include "ast/Dta.h"
#include "ast/Lng.h"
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
    ftr = new Prt(this);
    ftr->setBox(QRectF(0, 0, Stage::W, 120));
    ftr->setPos(0, 880);
    bBck = new Btn(ftr);
    bBck->addFrame(Lng::FA, QStringLiteral("bBck_fa"));
    bBck->addFrame(Lng::EN, QStringLiteral("bBck_en"));
    bBck->onAct = [this] { back(); };
}

Stn* Stn::current() { return dynamic_cast<Stn*>(App::thsPge()); }

QList<Scr::Need> Stn::needs()
{
    return {{[] { return Dta::has(Dta::qryDta); }, [] { Dta::qryDta = Dta::readXml(QStringLiteral("qryDta.xml")); }}};
}

void Stn::setData()
{
    hdr->setTitle(Dta::get(name, {QStringLiteral("ttl")}), 55, -3);
    const bool fa = ::Stn::lng == Lng::FA;
    bBck->gotoAndStop(::Stn::lng);
    bBck->setPos(Stage::mirrorX(62, fa), 60);
}

QList<Prt*> Stn::parts() { return {hdr, bdy, ftr}; }

void Stn::activated()
{
    bBck->init();
    bBck->activate();
    scroller->scrollOn();
}

void Stn::closing()
{
    bBck->deactivate();
    scroller->scrollOff();
}

void Stn::back()
{
    const bool ok = ::Stn::save();
    const QString msg = Dta::get(name, {QStringLiteral("toast"), QStringLiteral("saveErr")});
    Mov::bck();
    if (!ok)
        if (Scr* s = App::thsPge())
            (new Toast())->show(s, msg);
}

void Stn::hardBck() { bBck->doBtn(); }

}
