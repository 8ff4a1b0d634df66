/*
 * Shows Delete, Select and Share while Ofl::sel is set and hides them when it is 0. hideChoice()
 * overrides that only until the next update(), which reads the selection again.
 */
#include "app/pkgShw/Ftr.h"
#include "app/kit/PopBtn.h"
#include "ast/Anm.h"
#include "ast/Fx.h"
#include "ast/Ofl.h"

namespace pkgShw {

Ftr::Ftr(QGraphicsItem* parent) : kit::Ftr(parent)
{
    bBck = back(this, kit::BBck::Look::Label);
    bDel = new kit::PopBtn(QStringLiteral("pkgLst_bDel"), Anm::ms(1), Anm::ms(1), 0, QColor(), this);
    bSel = new kit::PopBtn(QStringLiteral("pkgShw_bSel"), Anm::ms(0.5), Anm::ms(1), Anm::ms(1), Fx::darkRed(), this);
    bShr = new kit::PopBtn(QStringLiteral("pkgShw_bShr"), Anm::ms(1), Anm::ms(1), 0, QColor(), this);
    row({{bBck, 530}, {bDel, 430, true}, {bSel, 335, true}, {bShr, 240, true}});
}

void Ftr::init()
{
    kit::Ftr::init();
    update();
}

void Ftr::update(bool)
{
    // Rows are counted from 1, so 0 stands for no choice.
    const bool chosen = Ofl::sel != 0;
    for (kit::PopBtn* b : {bDel, bSel, bShr})
        b->showIf(chosen, live());
}

void Ftr::hideChoice()
{
    for (kit::PopBtn* b : {bDel, bSel, bShr})
        b->showIf(false, live());
}

}
