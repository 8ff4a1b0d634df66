#include "app/pkgLst/Ftr.h"
#include "app/Btn.h"
#include "app/kit/Pop.h"
#include "ast/Anm.h"
#include "ast/Fx.h"
#include "ast/Lng.h"
#include "ast/Pkg.h"
#include "ast/Sel.h"

namespace pkgLst {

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
    bAdd = button(this, QStringLiteral("pkgLst_bAdd"));
    bDel = button(this, QStringLiteral("pkgLst_bDel"));
    bDel->setPress(Btn::Press::AtTouch);
    bWrn = button(this, QStringLiteral("pkgLst_bWrn"));
    for (Btn* b : {bDel, bWrn}) {
        b->setVisible(false);
        b->setScaleXY(0);
    }
    popAdd = new Pop(bAdd, Anm::ms(1), Anm::ms(1), 0, Fx::darkRed());
    popWrn = new Pop(bWrn, Anm::ms(1), Anm::ms(1), 0, Fx::darkRed());
    popDel = new Pop(bDel, Anm::ms(1), Anm::ms(1));
}

void Ftr::layout(const QString& lng)
{
    const bool fa = lng == Lng::FA;
    auto x = [fa](qreal v) { return fa ? 600 - v : v; };
    bBck->setArt(fa ? QStringLiteral("bBck_fa") : QStringLiteral("bBck_en"));
    bBck->setPos(x(530), 60);
    bAdd->setPos(300, 60);
    bWrn->setPos(300, 60);
    bDel->setPos(x(420), 60);
}

void Ftr::init()
{
    for (Btn* b : {bBck, bAdd, bDel, bWrn})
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
    for (Btn* b : {bBck, bAdd, bDel, bWrn})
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
    const bool selected = ::Pkg::sel != 0;
    const bool warn = selected && Sel::pkgIsSsn;
    showBtn(bDel, popDel, selected);
    showBtn(bAdd, popAdd, !warn);
    showBtn(bWrn, popWrn, warn);
}

}
