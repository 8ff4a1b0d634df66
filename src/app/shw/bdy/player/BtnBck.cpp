#include "BtnBck.h"
#include "BtnStt.h"
#include "Fx.h"
#include "Lng.h"
#include "Player.h"
#include "Pth.h"
#include "Stn.h"
#include "Tween.h"
#include "../Bdy.h"
#include "../../Shw.h"
#include "../sndSel/SndSel.h"

namespace shw {

BtnBck::BtnBck(QGraphicsItem* parent) : Btn(parent)
{
    setVisible(false);
}

void BtnBck::init()
{
    Btn::init();
    const bool fa = Stn::lng == Lng::FA;
    setArt(fa ? QStringLiteral("shw_playerBck_fa") : QStringLiteral("shw_playerBck_en"));
    setPos(fa ? 540 : 60, 60);
}

void BtnBck::show()
{
    if (isVisible())
        return;
    activate();
    Fx::popIn(this);
}

void BtnBck::hide()
{
    deactivate();
    Tween::stopAllOf(this);
    setVisible(false);
}

void BtnBck::touched(QPointF) { doBtn(); }

void BtnBck::doBtn()
{
    if (pressing)
        return;
    pressing = true;
    Fx::press(this, [this] {
        pressing = false;
        close();
    });
}

void BtnBck::close()
{
    hide();
    Shw* s = dynamic_cast<Shw*>(Pth::thsPge());
    if (!s || s->bdy->player->btnBck != this)
        return;
    s->bdy->player->btnStt->hide();
    s->bdy->player->topCvr->show();
    s->bdy->sndSel->hide();
}

}
