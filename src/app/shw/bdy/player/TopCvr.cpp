/*
 * Fades the idle cover in and out and turns a tap on it into playback or into the choice of a
 * source. The flags shown and hidden change together, so a repeated show or hide returns early. A
 * tap runs the press effect first; its end hides the cover and then branches on Sel::shwTypSet.
 */
#include "app/App.h"
#include "app/shw/bdy/player/TopCvr.h"
#include "ast/Fx.h"
#include "app/shw/bdy/player/Player.h"
#include "ast/Pth.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/Shw.h"
#include "app/shw/bdy/sndSel/SndSel.h"

namespace shw {

TopCvr::TopCvr(QGraphicsItem* parent) : Cvr(QStringLiteral("shw_playerTop"), parent) {}

void TopCvr::init()
{
    setLabel(QStringLiteral("Def"));
    show();
}

void TopCvr::activate() { listen(!Stn::shwMax); }

void TopCvr::show()
{
    if (shown)
        return;
    shown = true;
    hidden = false;
    pressing = false;
    setOpacity(0);
    setVisible(true);
    fadeTo(1);
    listen(!Stn::shwMax);
}

void TopCvr::hide()
{
    if (hidden)
        return;
    hidden = true;
    shown = false;
    listen(false);
    // The fade starts from full opacity even when a fade-in was still on its way.
    setOpacity(1);
    fadeTo(0, [this] { setVisible(false); });
}

void TopCvr::touched()
{
    if (pressing)
        return;
    pressing = true;
    Fx::press(this, [this] {
        pressing = false;
        // The check that the native player plays is armed here and nowhere else.
        if (Snd::ntvPly)
            Snd::litmusTest = true;
        hide();
        // With no kind chosen, the selector and its two buttons open only if this cover belongs to
        // the reader now on screen.
        if (Sel::shwTypSet) {
            Snd::load(Sel::chpNum, Sel::verNum);
        } else if (Shw* s = dynamic_cast<Shw*>(App::thsPge()); s && s->bdy->player->topCvr == this) {
            s->bdy->sndSel->show();
            s->bdy->player->btnStt->show();
            s->bdy->player->btnBck->show();
        }
        Snd::ttlPlayed = 0;
    });
}

}
