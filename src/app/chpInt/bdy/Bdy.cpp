/*
 * Lays the chapter's text out in a scrolling field, with font, colour and line height chosen for
 * the interface language and the user's text size, under a wait cover made after it so that it
 * lies on top.
 */
#include "app/chpInt/bdy/Bdy.h"
#include "app/chpInt/bdy/Wait.h"
#include "app/kit/LongText.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "plat/TextField.h"

namespace chpInt {

Bdy::Bdy(QGraphicsItem* parent) : Prt(parent)
{
    sharh = new kit::LongText(W, H, this);
    sharh->setPos(X, Y);
    wait = new Wait(this);
}

// Whole percentages, so that the truncation is exact.
unsigned Bdy::fontSize(unsigned textSize, bool fa) { return textSize * (fa ? 85 : 63) / 100; }
// At text size 50, Persian gets font 42 (4250 / 100) on a line height of 75, and other languages
// 31 on 57.
unsigned Bdy::lineHeight(unsigned textSize, bool fa) { return textSize * (fa ? 150 : 115) / 100; }

void Bdy::init()
{
    const bool fa = Stn::lng == Lng::FA;
    unsigned size = Stn::fntSizDgt;
    // The digit size wins when set, then the size code; 50 is the last resort if both give 0.
    if (size < 1)
        size = Stn::sizeOf(Stn::fntSiz);
    if (size < 1)
        size = 50;
    TextField* f = sharh->tlfText;
    f->setSelectable(false);
    Fnt::setFont(f, fa ? Fnt::ZAR : Fnt::FRANKLIN, fontSize(size, fa), 0, fa ? Col::Siah_H : Col::Siah_M, Aln::J,
                 lineHeight(size, fa), true);
    sharh->setText(Dta::chpIntTxt);
}

void Bdy::activate() { sharh->activate(); }
void Bdy::deactivate() { sharh->deactivate(); }

}
