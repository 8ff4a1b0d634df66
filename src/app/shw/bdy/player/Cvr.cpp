#include "app/shw/bdy/player/Cvr.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Pge.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "plat/Tween.h"

namespace shw {

Cvr::Cvr(const QString& art, QGraphicsItem* parent) : Prt(parent)
{
    setArt(art);
    lbl = new TextField(this);
    lbl->setWidth(540);
    lbl->setX(-270);
    connect(this, &Clip::down, this, [this] { touched(); });
}

void Cvr::setLabel(const QString& element)
{
    const bool fa = Stn::lng == Lng::FA;
    Fnt::setFont(lbl, fa ? Fnt::TITR : Fnt::FRANKLIN, 44, fa ? -20 : -44, Col::Zersh_M, Aln::C);
    // The font's baseline shift lowers the text; the field starts higher to keep it centred,
    // and reaches down to the plate's edge so that nothing of it is cut.
    const qreal top = fa ? -60 : -78;
    lbl->setY(top);
    lbl->setHeight(54 - top);
    lbl->setText(Dta::get(Pge::P_Shw, {QStringLiteral("player"), QStringLiteral("sndStt"), element}));
}

void Cvr::fadeTo(qreal alpha, std::function<void()> end)
{
    Tween::stop(fade);
    fade = Tween::play(Tween::to(this, "alpha", alpha, Anm::ms()), this, std::move(end));
}

}
