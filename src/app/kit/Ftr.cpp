#include "app/kit/Ftr.h"
#include "app/Mov.h"
#include "ast/Lng.h"
#include "ast/Pge.h"
#include "ast/Stn.h"
#include "plat/Stage.h"

namespace kit {

Ftr::Ftr(QGraphicsItem* parent) : Prt(parent) { setBox(QRectF(0, 0, Stage::W, 120)); }

Btn* Ftr::back(QGraphicsItem* parent)
{
    auto* b = new Btn(parent);
    b->setArt(QStringLiteral("sel1_bBck"));
    b->onAct = [] { Mov::bck(); };
    return b;
}

Btn* Ftr::home(QGraphicsItem* parent)
{
    auto* b = new Btn(parent);
    b->setArt(QStringLiteral("numPad_bHme"));
    b->onAct = [] { Mov::fwd(Pge::P_Hme); };
    return b;
}

void Ftr::row(const QList<QPair<Btn*, qreal>>& b) { btns = b; }

void Ftr::init()
{
    const bool fa = Stn::lng == Lng::FA;
    for (const auto& [b, x] : std::as_const(btns)) {
        b->setPos(Stage::mirrorX(x, fa), 60);
        b->init();
    }
}

void Ftr::activate()
{
    for (const auto& b : std::as_const(btns))
        b.first->activate();
}

void Ftr::deactivate()
{
    for (const auto& b : std::as_const(btns))
        b.first->deactivate();
}

}
