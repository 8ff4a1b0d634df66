#include "app/pkgShw/Ftr.h"
#include "app/Btn.h"
#include "app/kit/Pop.h"
#include "ast/Anm.h"
#include "ast/Fx.h"
#include "ast/Lng.h"
#include "ast/Ofl.h"

namespace pkgShw {

namespace {
Btn* button(QGraphicsItem* parent, const QString& art)
{
    auto* b = new Btn(parent);
    b->setArt(art);
    return b;
}
}

Ftr::Ftr(QGraphicsItem* parent) : Prt(parent)
{
    bBck = button(this, QStringLiteral("bBck_fa"));
    bDel = button(this, QStringLiteral("pkgLst_bDel"));
    bSel = button(this, QStringLiteral("pkgShw_bSel"));
    bShr = button(this, QStringLiteral("pkgShw_bShr"));
    for (Btn* b : {bDel, bSel, bShr}) {
        b->setVisible(false);
        b->setScaleXY(0);
    }
    popDel = new Pop(bDel, Anm::ms(1), Anm::ms(1));
    popShr = new Pop(bShr, Anm::ms(1), Anm::ms(1));
    popSel = new Pop(bSel, Anm::ms(0.5), Anm::ms(1), Anm::ms(1), Fx::darkRed());
}

void Ftr::layout(const QString& lng)
{
    const bool fa = lng == Lng::FA;
    auto x = [fa](qreal v) { return fa ? 600 - v : v; };
    bBck->setArt(fa ? QStringLiteral("bBck_fa") : QStringLiteral("bBck_en"));
    bBck->setPos(x(530), 60);
    bDel->setPos(x(430), 60);
    bSel->setPos(x(335), 60);
    bShr->setPos(x(240), 60);
}

void Ftr::init()
{
    for (Btn* b : {bBck, bDel, bSel, bShr})
        b->init();
    update();
}

void Ftr::activate()
{
    active = true;
    bBck->activate();
    update();
}

void Ftr::deactivate()
{
    active = false;
    for (Btn* b : {bBck, bDel, bSel, bShr})
        b->deactivate();
}

void Ftr::showBtn(Btn* b, Pop* p, bool on)
{
    if (on) {
        p->show();
        if (active)
            b->activate();
    } else {
        b->deactivate();
        p->hide();
    }
}

void Ftr::update(bool)
{
    const bool chosen = Ofl::sel != 0;
    showBtn(bDel, popDel, chosen);
    showBtn(bSel, popSel, chosen);
    showBtn(bShr, popShr, chosen);
}

void Ftr::hideChoice()
{
    showBtn(bDel, popDel, false);
    showBtn(bSel, popSel, false);
    showBtn(bShr, popShr, false);
}

}
