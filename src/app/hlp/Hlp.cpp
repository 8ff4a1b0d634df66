#include "Hlp.h"
#include "../../ast/Hlp.h"
#include "Aln.h"
#include "Col.h"
#include "Fnt.h"
#include "Stn.h"
#include "TextField.h"

namespace hlp {

Hlp::Hlp()
{
    page = new TextField(this);
    page->setWidth(560);
    page->setPos(20, 400);
}

void Hlp::setData()
{
    StandIn::setData();
    Fnt::setFont(page, Fnt::FRANKLIN, 36, 0, Col::Siah_M, Aln::C);
    page->setText(::Hlp::thsPge + QLatin1Char('_') + Stn::lng);
}

}
