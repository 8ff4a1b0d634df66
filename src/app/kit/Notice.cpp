/*
 * Keeps a title and a detail text hidden at zero scale until showIf asks for a change of state.
 * Showing first sets fonts and texts for the enclosing screen and the current language, then grows
 * scale and opacity together; hiding runs the same tween towards zero.
 */
#include "app/kit/Notice.h"
#include "app/Scr.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "plat/Tween.h"

namespace kit {

Notice::Notice(QGraphicsItem* parent) : Clip(parent), detColour(Col::Siah_H)
{
    ttl = new TextField(this);
    det = new TextField(this);
    for (TextField* t : {ttl, det})
        t->setAcceptedMouseButtons(Qt::NoButton);
    setVisible(false);
    setScaleXY(0);
    setOpacity(0);
}

void Notice::setDetail(const QString& colour, unsigned enSize)
{
    detColour = colour;
    detSizeEn = enSize;
}

void Notice::setTexts()
{
    QString id;
    // Climbs from the parent to the nearest screen with a name, which keys both text lookups.
    for (const QGraphicsItem* it = parentItem(); it && id.isEmpty(); it = it->parentItem())
        if (const auto* s = dynamic_cast<const Scr*>(it))
            id = s->name;
    const bool fa = Stn::lng == Lng::FA;
    Fnt::setFont(ttl, fa ? Fnt::TITR : Fnt::FRANKLIN, fa ? 44 : 48, fa ? 0 : -20, Col::Zersh_M, Aln::C);
    Fnt::setFont(det, fa ? Fnt::ZAR : Fnt::FRANKLIN, fa ? 44 : detSizeEn, fa ? 0 : -14, detColour, Aln::J);
    ttl->setText(Dta::get(id, {QStringLiteral("bdy"), QStringLiteral("msg"), QStringLiteral("ttl")}));
    det->setText(Dta::get(id, {QStringLiteral("bdy"), QStringLiteral("msg"), QStringLiteral("det")}));
    // Placed after the title has its font and text, on which its height may depend. A title at y 0
    // and 60 high puts the text at 76.
    if (under)
        det->setY(ttl->y() + ttl->box().height() + 16);
}

void Notice::showIf(bool show)
{
    if (show == on)
        return;
    on = show;
    // An earlier tween still running would pull scale and opacity against the new one.
    Tween::stopAllOf(this);
    if (show) {
        setTexts();
        setVisible(true);
    }
    Tween::play(Tween::par({Tween::to(this, "scaleX", show ? 1.0 : 0.0, Anm::ms(1)),
                            Tween::to(this, "scaleY", show ? 1.0 : 0.0, Anm::ms(1)),
                            Tween::to(this, "alpha", show ? 1.0 : 0.0, Anm::ms(1))}),
                this, [this, show] {
                    // Visibility goes only at the end, or the shrinking would not be seen.
                    if (!show)
                        setVisible(false);
                });
}

}
