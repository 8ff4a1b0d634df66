#include "app/pkgLst/Ftr.h"
#include "plat/Stage.h"
#include "app/Btn.h"
#include "app/kit/PopBtn.h"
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
    bAdd = new kit::PopBtn(QStringLiteral("pkgLst_bAdd"), Anm::ms(1), Anm::ms(1), 0, Fx::darkRed(), this);
    bDel = new kit::PopBtn(QStringLiteral("pkgLst_bDel"), Anm::ms(1), Anm::ms(1), 0, QColor(), this);
    bDel->setPress(Btn::Press::AtTouch);
    bWrn = new kit::PopBtn(QStringLiteral("pkgLst_bWrn"), Anm::ms(1), Anm::ms(1), 0, Fx::darkRed(), this);
}

void Ftr::layout(const QString& lng)
{
    const bool fa = lng == Lng::FA;
    auto x = [fa](qreal v) { return Stage::mirrorX(v, fa); };
    bBck->setArt(fa ? QStringLiteral("bBck_fa") : QStringLiteral("bBck_en"));
    bBck->setPos(x(530), 60);
    bAdd->setPos(300, 60);
    bWrn->setPos(300, 60);
    bDel->setPos(x(420), 60);
}

void Ftr::init()
{
    for (Btn* b : std::initializer_list<Btn*>{bBck, bAdd, bDel, bWrn})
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
    for (Btn* b : std::initializer_list<Btn*>{bBck, bAdd, bDel, bWrn})
        b->deactivate();
}

void Ftr::update(bool)
{
    const bool selected = ::Pkg::sel != 0;
    const bool warn = selected && Sel::pkgIsSsn;
    bDel->showIf(selected, active);
    bAdd->showIf(!warn, active);
    bWrn->showIf(warn, active);
}

}
