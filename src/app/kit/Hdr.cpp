/*
 * Lays out a title and an optional help button in a box 110 units high. The setters only store the
 * text, sizes and shifts; init picks the set for the interface language and applies it, so a
 * setter called later shows nothing until init runs again. Activation and deactivation concern the
 * help button alone.
 */
#include "app/kit/Hdr.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "app/Mov.h"
#include "ast/Stn.h"
#include "plat/Stage.h"
#include "plat/TextField.h"
#include "plat/Tween.h"

namespace kit {

BHlp::BHlp(QGraphicsItem* parent) : Btn(parent) { setArt(QStringLiteral("tipHlp")); }

void BHlp::act() { Mov::hlp(); }

Hdr::Hdr(QGraphicsItem* parent, bool help) : Prt(parent)
{
    setBox(QRectF(0, 0, Stage::W, 110));
    ttl = new TextField(this);
    ttl->setSize(420, 100);
    ttl->setWordWrap(false);
    ttl->setPos(90, 8);
    ttl->setOpacity(0);
    if (help)
        bHlp = new BHlp(this);
    else {
        // Without help the title takes the whole width.
        ttl->setSize(560, 100);
        ttl->setPos(20, 8);
    }
}

void Hdr::setTitle(const QString& t, unsigned size, int shift)
{
    text = t;
    enSize = size;
    enShift = shift;
}

void Hdr::setFaTitle(unsigned size, int shift)
{
    faSize = size;
    faShift = shift;
}

void Hdr::init()
{
    const bool fa = Stn::lng == Lng::FA;
    Fnt::setFont(ttl, fa ? Fnt::TITR : Fnt::FRANKLIN, fa ? faSize : enSize, fa ? faShift : enShift, Col::Zersh_M, Aln::C);
    ttl->setText(text);
    // Back to transparent first, so that a repeated init fades the title in again.
    ttl->setOpacity(0);
    Tween::play(Tween::to(ttl, "opacity", 1.0, Anm::ms(1), QEasingCurve::OutBack), ttl);
    if (!bHlp)
        return;
    // The two places mirror each other about x = 300: 600 - 542 = 58.
    bHlp->setPos(fa ? 58 : 542, 55);
    bHlp->init();
}

void Hdr::activate()
{
    if (bHlp)
        bHlp->activate();
}

void Hdr::deactivate()
{
    if (bHlp)
        bHlp->deactivate();
}

}
