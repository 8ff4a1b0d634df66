#include "app/shw/bdy/sndSel/PlyTyp.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fil.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Pge.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "plat/TextField.h"

namespace shw {

PlyTyp::PlyTyp(QGraphicsItem* parent) : Prt(parent), txt(new TextField(this))
{
    txt->setSize(560, 50);
    txt->setPos(-280, -25);
}

void PlyTyp::init()
{
    update();
    const bool fa = Stn::lng == Lng::FA;
    Fnt::setFont(txt, fa ? Fnt::ZAR : Fnt::FRANKLIN, fa ? 35 : 28, 0, Col::Siah_M, Aln::C);
}

void PlyTyp::update(bool)
{
    txt->setText(Dta::get(Pge::P_Shw, {QStringLiteral("sndSel"), QStringLiteral("plyTyp"), element()}));
}

QString PlyTyp::element()
{
    // Existence alone: a short file that playback would fetch again still counts as stored.
    // A kind that is none of the three has no stored path and is not stored.
    if (!Fil::notExist(Sel::chpNum, Sel::verNum))
        return QStringLiteral("offline");
    if (Stn::shwTyp == Snd::TYPE_QRY)
        return QStringLiteral("qry");
    return QStringLiteral("online");
}

}
