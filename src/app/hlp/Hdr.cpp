/*
 * Shows the help screen's title. setTitle only stores the text; init writes it into the field in
 * the interface language's font and starts the fade, so the title must be set before init runs.
 */
#include "app/hlp/Hdr.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "plat/Stage.h"
#include "plat/TextField.h"
#include "plat/Tween.h"

namespace hlp {

Hdr::Hdr(QGraphicsItem* parent) : Prt(parent)
{
    setBox(QRectF(0, 0, Stage::W, 110));
    ttl = new TextField(this);
    ttl->setSize(315, 75);
    ttl->setPos((Stage::W - 315) / 2, 20);
    ttl->setWordWrap(false);
    ttl->setInnerMargin(2);
    ttl->setOpacity(0);
}

void Hdr::setTitle(const QString& t) { text = t; }

void Hdr::init()
{
    const bool fa = Stn::lng == Lng::FA;
    // Back to 0, so that a repeated init fades in from the start.
    ttl->setOpacity(0);
    ttl->setText(text);
    Fnt::setFont(ttl, fa ? Fnt::TITR : Fnt::FRANKLIN, fa ? 55 : 43, fa ? 18 : -3, Col::Zersh_M, Aln::C);
    Tween::play(Tween::to(ttl, "opacity", 1.0, Anm::ms(1), QEasingCurve::OutBack), ttl);
}

}
