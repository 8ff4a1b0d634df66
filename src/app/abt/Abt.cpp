/*
 * Runs a screen with a menu and two panels that take its place. openPanel() hides the menu and
 * shows a panel, and the back button undoes that before it leaves the screen.
 */
#include "app/abt/Abt.h"
#include "app/App.h"
#include "app/abt/Mnu.h"
#include "app/abt/Tmr.h"
#include "app/abt/Vlt.h"
#include "app/kit/Ftr.h"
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
    ftr = new kit::Ftr(this);
    ftr->setPos(0, 870);
    bBck = kit::Ftr::back(ftr, kit::BBck::Look::Label);
    // Returns false after closing an open panel and showing the menu again, and true when neither
    // panel is open.
    bBck->first = [this] {
        if (bBck->isActive() && vlt->shown()) {
            vlt->hide();
            mnu->show();
            return false;
        }
        if (bBck->isActive() && tmr->shown()) {
            tmr->hide();
            mnu->show();
            return false;
        }
        return true;
    };
    ftr->row({{bBck, 70}});
}

Abt* Abt::current() { return dynamic_cast<Abt*>(App::thsPge()); }

void Abt::setData()
{
    hdr->setTitle(Dta::get(name, {QStringLiteral("ttl")}), 55, -3);
    // For the live-class panel: the notice is fetched once a run, whatever it brings.
    Liv::check();
}

// The two panels are not listed, so Scr neither activates nor deactivates them; closing()
// therefore stops the countdown itself.
QList<Prt*> Abt::parts() { return {hdr, mnu, ftr}; }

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
