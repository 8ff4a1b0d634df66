/*
 * Builds the footer's buttons and switches them by the shared selection. init and the list
 * screen's update both end in update, which reads the selection afresh.
 */
#include "app/pkgLst/Ftr.h"
#include "app/kit/PopBtn.h"
#include "ast/Anm.h"
#include "ast/Fx.h"
#include "ast/Pkg.h"
#include "ast/Sel.h"

namespace pkgLst {

Ftr::Ftr(QGraphicsItem* parent) : kit::Ftr(parent)
{
    bBck = back(this, kit::BBck::Look::Label);
    bAdd = new kit::PopBtn(QStringLiteral("pkgLst_bAdd"), Anm::ms(1), Anm::ms(1), 0, Fx::darkRed(), this);
    bDel = new kit::PopBtn(QStringLiteral("pkgLst_bDel"), Anm::ms(1), Anm::ms(1), 0, QColor(), this);
    bDel->setPress(Btn::Press::AtTouch);
    bWrn = new kit::PopBtn(QStringLiteral("pkgLst_bWrn"), Anm::ms(1), Anm::ms(1), 0, Fx::darkRed(), this);
    // Add and the warning share x 300, which works because update shows them on opposite
    // conditions.
    row({{bBck, 530}, {bAdd, 300, true}, {bDel, 420, true}, {bWrn, 300, true}});
}

void Ftr::init()
{
    kit::Ftr::init();
    update();
}

void Ftr::update(bool)
{
    const bool selected = ::Pkg::sel != 0;
    // Sel::pkgIsSsn is written when a row is touched, so it counts only while a row is selected.
    const bool warn = selected && Sel::pkgIsSsn;
    bDel->showIf(selected, live());
    bAdd->showIf(!warn, live());
    bWrn->showIf(warn, live());
}

}
