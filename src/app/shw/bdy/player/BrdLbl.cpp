#include "app/shw/bdy/player/BrdLbl.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include <QGraphicsItem>

namespace shw {

TextField* BrdLbl::make(QGraphicsItem* parent)
{
    TextField* t = new TextField(parent);
    t->setWidth(W);
    t->setHeight(H);
    t->setPos(-W / 2, -H / 2);
    return t;
}

void BrdLbl::style(TextField* t)
{
    const bool fa = Stn::lng == Lng::FA;
    Fnt::setFont(t, fa ? Fnt::TITR : Fnt::FRANKLIN, fa ? 35 : 32, fa ? 4 : -14, Col::Zersh_M, Aln::C);
}

}
