#include "BtnStt.h"
#include "BtnBck.h"
#include "Fx.h"
#include "Lng.h"
#include "Player.h"
#include "Pth.h"
#include "Sel.h"
#include "Snd.h"
#include "Stn.h"
#include "Tween.h"
#include "../Bdy.h"
#include "../../Shw.h"
#include "../sndSel/SndSel.h"

namespace shw {

BtnStt::BtnStt(QGraphicsItem* parent) : Btn(parent)
{
    setArt(QStringLiteral("shw_playerStt"));
    setVisible(false);
}

void BtnStt::init()
{
    Btn::init();
    setPos(Stn::lng == Lng::FA ? 270 : 330, 60);
}

void BtnStt::show()
{
    if (isVisible())
        return;
    activate();
    Fx::popIn(this);
}

void BtnStt::hide()
{
    deactivate();
    Tween::stopAllOf(this);
    setVisible(false);
}

void BtnStt::act()
{
    Sel::shwTypSet = true;
    hide();
    if (Shw* s = dynamic_cast<Shw*>(Pth::thsPge()); s && s->bdy->player->btnStt == this) {
        s->bdy->player->btnBck->hide();
        s->bdy->sndSel->hide();
    }
    Snd::load(Sel::chpNum, Sel::verNum);
}

}
