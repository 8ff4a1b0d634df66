/*
 * Shows a title and a back button through the usual Scr life cycle: the constructor makes both,
 * setData() fits them to the language, and activated() fades the title in.
 */
#include "app/_standIn/StandIn.h"
#include "ast/Aln.h"
#include "app/Btn.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Anm.h"
#include "plat/Tween.h"
#include "ast/Lng.h"
#include "app/Mov.h"
#include "ast/Stn.h"
#include "plat/TextField.h"

StandIn::StandIn()
{
    ttl = new TextField(this);
    ttl->setWidth(560);
    ttl->setPos(20, 40);
    bBck = new Btn(this);
    bBck->addFrame(Lng::FA, QStringLiteral("bBck_fa"));
    bBck->addFrame(Lng::EN, QStringLiteral("bBck_en"));
    bBck->onAct = [] { Mov::bck(); };
}

void StandIn::setData()
{
    const bool fa = Stn::lng == Lng::FA;
    Fnt::setFont(ttl, fa ? Fnt::TITR : Fnt::FRANKLIN, fa ? 46 : 44, 0, Col::Zersh_M, Aln::C);
    ttl->setText(Dta::get(name, {QStringLiteral("ttl")}));
    bBck->gotoAndStop(Stn::lng);
    bBck->setPos(fa ? 530 : 70, 930);
    // The title fades in as the header starts.
    ttl->setVisible(false);
    // The fade in activated() runs to 1, so it needs this zero to start from.
    ttl->setOpacity(0);
}

// Being listed here is what gets the button initialised, activated and later deactivated by Scr.
QList<Prt*> StandIn::parts() { return {bBck}; }

void StandIn::activated()
{
    ttl->setVisible(true);
    Tween::play(Tween::to(ttl, "opacity", 1.0, Anm::ms(1)), ttl);
}

// Goes through the button, so both ways back share one path.
void StandIn::hardBck() { bBck->doBtn(); }
