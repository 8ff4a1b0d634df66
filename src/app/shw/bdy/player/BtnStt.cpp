/*
 * Marks the audio kind as chosen, closes the selector and then loads the selected verse.
 */
#include "app/App.h"
#include "app/shw/bdy/player/BtnStt.h"
#include "app/shw/bdy/player/BtnBck.h"
#include "ast/Lng.h"
#include "app/shw/bdy/player/Player.h"
#include "ast/Pth.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/Shw.h"
#include "app/shw/bdy/sndSel/SndSel.h"

namespace shw {

BtnStt::BtnStt(QGraphicsItem* parent) : SelBtn(parent, QStringLiteral("shw_playerStt")) {}

void BtnStt::init()
{
    Btn::init();
    setPos(Stn::lng == Lng::FA ? 270 : 330, 60);
}

void BtnStt::act()
{
    Sel::shwTypSet = true;
    hide();
    // The panel and selector are changed only when the current page is the reader owning this
    // button; the load below runs either way.
    if (Shw* s = dynamic_cast<Shw*>(App::thsPge()); s && s->bdy->player->btnStt == this) {
        s->bdy->player->btnBck->hide();
        s->bdy->sndSel->hide();
    }
    Snd::load(Sel::chpNum, Sel::verNum);
}

}
