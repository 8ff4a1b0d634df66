/*
 * Closes the audio-source selector without loading a verse: both selector buttons go and the idle
 * cover returns.
 */
#include "app/App.h"
#include "app/shw/bdy/player/BtnBck.h"
#include "app/shw/bdy/player/BtnStt.h"
#include "ast/Lng.h"
#include "app/shw/bdy/player/Player.h"
#include "ast/Pth.h"
#include "ast/Stn.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/Shw.h"
#include "app/shw/bdy/sndSel/SndSel.h"

namespace shw {

BtnBck::BtnBck(QGraphicsItem* parent) : SelBtn(parent, {}) {}

void BtnBck::init()
{
    Btn::init();
    const bool fa = Stn::lng == Lng::FA;
    setArt(fa ? QStringLiteral("shw_playerBck_fa") : QStringLiteral("shw_playerBck_en"));
    setPos(fa ? 540 : 60, 60);
}

void BtnBck::act()
{
    hide();
    Shw* s = dynamic_cast<Shw*>(App::thsPge());
    // Goes on only if the current page is the reader that owns this button; otherwise the button
    // has just hidden itself.
    if (!s || s->bdy->player->btnBck != this)
        return;
    s->bdy->player->btnStt->hide();
    s->bdy->player->topCvr->show();
    s->bdy->sndSel->hide();
}

}
