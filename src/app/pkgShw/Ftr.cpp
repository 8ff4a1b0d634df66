#include "app/pkgShw/Ftr.h"
#include "plat/Stage.h"
#include "app/Btn.h"
#include "app/kit/PopBtn.h"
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
    bDel = new kit::PopBtn(QStringLiteral("pkgLst_bDel"), Anm::ms(1), Anm::ms(1), 0, QColor(), this);
    bSel = new kit::PopBtn(QStringLiteral("pkgShw_bSel"), Anm::ms(0.5), Anm::ms(1), Anm::ms(1), Fx::darkRed(), this);
    bShr = new kit::PopBtn(QStringLiteral("pkgShw_bShr"), Anm::ms(1), Anm::ms(1), 0, QColor(), this);
}

void Ftr::layout(const QString& lng)
{
    const bool fa = lng == Lng::FA;
    auto x = [fa](qreal v) { return Stage::mirrorX(v, fa); };
    bBck->setArt(fa ? QStringLiteral("bBck_fa") : QStringLiteral("bBck_en"));
    bBck->setPos(x(530), 60);
    bDel->setPos(x(430), 60);
    bSel->setPos(x(335), 60);
    bShr->setPos(x(240), 60);
}

void Ftr::init()
{
    for (Btn* b : std::initializer_list<Btn*>{bBck, bDel, bSel, bShr})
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
    for (Btn* b : std::initializer_list<Btn*>{bBck, bDel, bSel, bShr})
        b->deactivate();
}

void Ftr::update(bool)
{
    const bool chosen = Ofl::sel != 0;
    for (kit::PopBtn* b : {bDel, bSel, bShr})
        b->showIf(chosen, active);
}

void Ftr::hideChoice()
{
    for (kit::PopBtn* b : {bDel, bSel, bShr})
        b->showIf(false, active);
}

}
