#include "app/shw/bdy/player/BrdLbl.h"
#include "app/kit/FitText.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include <QGraphicsItem>
#include <algorithm>

namespace shw {

TextField* BrdLbl::make(QGraphicsItem* parent)
{
    TextField* t = new TextField(parent);
    t->setWidth(W);
    t->setX(-W / 2);
    return t;
}

void BrdLbl::style(TextField* t, bool time)
{
    const bool fa = Stn::lng == Lng::FA;
    const unsigned size = time ? 35 : (fa ? 35 : 32);
    const int shift = fa ? (time ? 18 : 4) : (time ? -3 : -14);
    Fnt::setFont(t, fa ? Fnt::TITR : Fnt::FRANKLIN, size, shift, Col::Zersh_M, Aln::C);
    const double top = -double(size) * 0.8 + shift;
    // Room above the first line for the glyphs a raised baseline lifts.
    const double room = std::max(0, shift);
    t->setInnerMargins(0, room, 0, 0);
    t->setY(top);
    t->setHeight(H / 2 - top + room);
    // The glyphs of the text it holds in the middle of its row.
    if (!t->text().isEmpty())
        kit::FitText::centre(t, 0);
}

}
