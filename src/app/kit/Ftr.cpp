/*
 * Runs a row of buttons as one: row() sets the list, init() places and initialises them, and
 * activate() and deactivate() switch them. Buttons from back() and home() belong to the row only
 * once passed to row().
 */
#include "app/kit/Ftr.h"
#include "app/Mov.h"
#include "ast/Lng.h"
#include "ast/Pge.h"
#include "ast/Stn.h"
#include "plat/Stage.h"

namespace kit {

Ftr::Ftr(QGraphicsItem* parent) : Prt(parent) { setBox(QRectF(0, 0, Stage::W, 120)); }

BBck* Ftr::back(QGraphicsItem* parent, BBck::Look look) { return new BBck(look, parent); }

Btn* Ftr::home(QGraphicsItem* parent)
{
    auto* b = new Btn(parent);
    b->setArt(QStringLiteral("numPad_bHme"));
    b->onAct = [] { Mov::fwd(Pge::P_Hme); };
    return b;
}

void Ftr::row(const QList<Place>& b) { btns = b; }

void Ftr::init()
{
    const bool fa = Stn::lng == Lng::FA;
    for (const Place& p : std::as_const(btns)) {
        p.btn->setPos(Stage::mirrorX(p.x, fa), 60);
        p.btn->init();
    }
}

void Ftr::activate()
{
    on = true;
    bool own = false;
    for (const Place& p : std::as_const(btns)) {
        // An own button is not activated here; update() runs once, after the loop, if there is
        // one.
        if (p.own)
            own = true;
        else
            p.btn->activate();
    }
    if (own)
        update();
}

void Ftr::deactivate()
{
    on = false;
    // Own buttons are switched off here like the rest.
    for (const Place& p : std::as_const(btns))
        p.btn->deactivate();
}

}
