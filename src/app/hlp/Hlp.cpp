#include "app/hlp/Hlp.h"
#include "ast/Hlp.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "ast/Stn.h"
#include "plat/TextField.h"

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
