/*
 * Shows a download's progress as a label and a bar. activate resets both for a new run, then
 * setLbl and update change them separately as reports come in.
 */
#include "app/pkgLst/pkg/Loading.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "plat/Tween.h"
#include <algorithm>
#include <cmath>

namespace pkgLst {

Loading::Loading(QGraphicsItem* parent) : Prt(parent)
{
    det = new TextField(this);
    det->setSize(440, 85);
    det->setPos(-220, -75);
    det->setWordWrap(false);
    det->setAcceptedMouseButtons(Qt::NoButton);
    auto* track = new Clip(this);
    track->setArt(QStringLiteral("pkgLst_barBg"));
    track->setPos(0, 30);
    bar = new Clip(this);
    bar->setArt(QStringLiteral("pkgLst_bar"));
    // The bar's origin lies at -362 / 2 = -181, and scaleX stretches it from there.
    bar->setPos(-BAR_W / 2, 30);
    setVisible(false);
}

void Loading::init()
{
    pct = 0;
    Tween::stopAllOf(bar);
    bar->setScaleX(0);
}

void Loading::activate()
{
    init();
    const bool fa = Stn::lng == Lng::FA;
    Fnt::setFont(det, fa ? Fnt::TITR : Fnt::FRANKLIN, 50, fa ? 0 : -18, Col::Siah_H, Aln::C, 0, false, true);
    det->setText(Dta::get(QStringLiteral("pkgLst"), {QStringLiteral("dwnStt"), QStringLiteral("STT_Def")}));
}

void Loading::show()
{
    activate();
    setVisible(true);
}

void Loading::hide() { setVisible(false); }

void Loading::setLbl(const QString& text) { det->setText(text); }

void Loading::update(double fraction)
{
    // A fraction from a division by a zero total is infinite or not a number; the last good figure
    // stays.
    if (!std::isfinite(fraction))
        return;
    // The cast cuts down, so 0.999 shows 99 and only a full 1 gives 100.
    pct = std::clamp(int(fraction * 100), 0, 100);
    // The earlier tween must end first, or two would drive scaleX at once.
    Tween::stopAllOf(bar);
    Tween::play(Tween::to(bar, "scaleX", pct / 100.0, 660), bar);
}

}
