/*
 * Opens and closes the audio-source panel and keeps its ticks and label in step with Stn::shwTyp.
 * The flag open changes at the start of a fade, while visibility ends only after the fade-out, so
 * show can reverse a closing panel. Rows take touches only between show and hide.
 */
#include "app/shw/bdy/sndSel/SndSel.h"
#include "ast/Anm.h"
#include "ast/Int.h"
#include "ast/Stn.h"
#include "plat/Tween.h"

namespace shw {

SndSel::SndSel(QGraphicsItem* parent)
    : Prt(parent), btnTaf(new BtnTaf(this)), btnVer(new BtnVer(this)), btnQry(new BtnQry(this)),
      plyTyp(new PlyTyp(this))
{
    setArt(QStringLiteral("shw_sndSel"));
    // The rows land at 160, 320 and 480, above the label at 588.
    qreal y = 160;
    for (BtnKnd* r : rows()) {
        r->setPos(300, y);
        y += 160;
    }
    plyTyp->setPos(300, 588);
    // Above the car-mode controls, which lie over the text board too.
    setZValue(1);
    setVisible(false);
}

void SndSel::init()
{
    for (BtnKnd* r : rows())
        r->init();
    plyTyp->init();
}

void SndSel::show()
{
    // Also while a fade-out is under way: the new opening takes its place.
    if (open)
        return;
    open = true;
    Int::check();
    update();
    for (BtnKnd* r : rows())
        r->activate();
    // A panel caught during its fade-out keeps its present opacity, so the new fade goes on from
    // there without a jump.
    if (!isVisible()) {
        setOpacity(0);
        setVisible(true);
    }
    fadeTo(1);
}

void SndSel::hide()
{
    if (!open)
        return;
    open = false;
    for (BtnKnd* r : rows())
        r->deactivate();
    fadeTo(0, [this] { setVisible(false); });
}

void SndSel::update(bool)
{
    for (BtnKnd* r : rows())
        r->setTicked(r->kind == Stn::shwTyp);
    plyTyp->update();
}

void SndSel::fadeTo(qreal alpha, std::function<void()> end)
{
    // One fade at a time: an old fade-out left running would pull against the new fade-in.
    Tween::stop(fade);
    fade = Tween::play(Tween::to(this, "alpha", alpha, Anm::ms()), this, std::move(end));
}

}
