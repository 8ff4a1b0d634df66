/*
 * Fades the connecting cover in and out, and ends playback when it is tapped.
 */
#include "app/shw/bdy/player/BrdCvr.h"
#include "ast/Fx.h"
#include "ast/Snd.h"
#include "plat/TextField.h"

namespace shw {

BrdCvr::BrdCvr(QGraphicsItem* parent) : Cvr(QStringLiteral("shw_playerCvr"), parent) { setVisible(false); }

void BrdCvr::init() { setLabel(QStringLiteral("Stt")); }

void BrdCvr::show()
{
    if (shown)
        return;
    shown = true;
    hidden = false;
    setLabel(QStringLiteral("Stt"));
    listen(true);
    setOpacity(0);
    setVisible(true);
    fadeTo(1);
}

void BrdCvr::hide()
{
    if (hidden)
        return;
    hidden = true;
    shown = false;
    setOpacity(1);
    // A show during the fade replaces it together with this end step, so the cover stays visible
    // and listening.
    fadeTo(0, [this] {
        setVisible(false);
        listen(false);
    });
}

void BrdCvr::setText(const QString& text) { lbl->setText(text); }

void BrdCvr::touched()
{
    Snd::destroy();
    // If the cover was already hidden by then, the flag makes this hide do nothing.
    Fx::press(this, [this] { hide(); });
}

}
