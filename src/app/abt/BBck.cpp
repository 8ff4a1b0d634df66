/*
 * Back first works inside the screen: doBtn swaps a showing product or live panel for the menu and
 * returns before any press starts. Otherwise the base button takes over, and act leads home.
 */
#include "app/abt/BBck.h"
#include "app/Mov.h"
#include "app/abt/Abt.h"
#include "app/abt/Mnu.h"
#include "app/abt/Tmr.h"
#include "app/abt/Vlt.h"
#include "ast/Lng.h"

namespace abt {

BBck::BBck(QGraphicsItem* parent) : Btn(parent)
{
    addFrame(Lng::FA, QStringLiteral("bBck_fa"));
    addFrame(Lng::EN, QStringLiteral("bBck_en"));
}

void BBck::doBtn()
{
    Abt* a = Abt::current();
    if (a && isActive() && a->vlt->shown()) {
        a->vlt->hide();
        a->mnu->show();
        return;
    }
    if (a && isActive() && a->tmr->shown()) {
        a->tmr->hide();
        a->mnu->show();
        return;
    }
    Btn::doBtn();
}

void BBck::act() { Mov::bck(); }

}
