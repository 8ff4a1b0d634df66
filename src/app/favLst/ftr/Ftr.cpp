/*
 * Keeps the footer in step with the favourites: Delete all fades with whether the list has
 * entries, and Select pops up while a row is selected and opens the reader at that verse. Both
 * start hidden, and update works out their state from Fav, so it can be called after any change.
 */
#include "app/favLst/ftr/Ftr.h"
#include "app/Mov.h"
#include "app/kit/Pop.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Fav.h"
#include "ast/Pge.h"
#include "ast/Sel.h"
#include "plat/Tween.h"

namespace favLst {

Ftr::Ftr(QGraphicsItem* parent) : kit::Ftr(parent)
{
    bBck = back(this, kit::BBck::Look::Label);
    bDel = new Btn(this);
    bDel->setArt(QStringLiteral("favLst_bDelAll"));
    bDel->setPress(Btn::Press::AtTouch);
    bDel->setVisible(false);
    bDel->setOpacity(0);
    bSel = new Btn(this);
    bSel->setArt(QStringLiteral("sel1_bSel"));
    bSel->setVisible(false);
    bSel->setScaleXY(0);
    popSel = new Pop(bSel, Anm::ms(0.5), Anm::ms(1), Anm::ms(1), Col::toColor(Col::GS_Zersh_M));
    // The verse goes to the reader at the touch; the reader opens when the press ends.
    connect(bSel, &Clip::down, this, [this] {
        // The touch signal is heard directly here, so the check keeps an inactive button from
        // overwriting the reader's verse.
        if (bSel->isActive()) {
            Sel::chpNum = Fav::chpNum;
            Sel::verNum = Fav::verNum;
        }
    });
    bSel->onAct = [] { Mov::fwd(Pge::P_Shw); };
    row({{bBck, 62}, {bDel, 170, true}, {bSel, 538, true}});
}

void Ftr::fade(Btn* b, bool on)
{
    // delOn remembers the state of one button only, so fading a second button through here would
    // need a flag of its own.
    if (on == delOn)
        return;
    delOn = on;
    Tween::stopAllOf(b);
    if (on)
        b->setVisible(true);
    Tween::play(Tween::to(b, "alpha", on ? 1.0 : 0.0, Anm::ms(1)), b, [b, on] {
        if (!on)
            b->setVisible(false);
    });
}

void Ftr::update(bool)
{
    const bool any = !Fav::lst.isEmpty();
    fade(bDel, any);
    // Entries alone show the button; it is activated only while the footer is live.
    if (any && live())
        bDel->activate();
    else
        bDel->deactivate();
    if (Fav::sel != 0) {
        popSel->show();
        if (live())
            bSel->activate();
    } else {
        bSel->deactivate();
        popSel->hide();
    }
}

}
