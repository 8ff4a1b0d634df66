/*
 * Shows a labelled row and flips a bool that the caller owns. The row keeps a pointer to that
 * flag, so the flag must outlive it. A touch changes the flag and then calls the dialog's update,
 * which sets the ticks of the three rows again and shows or hides Share; the row itself does not
 * touch its tick after construction.
 */
#include "app/shw/txtCpy/Tck.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Fx.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "app/shw/txtCpy/TxtCpy.h"

namespace shw {

Tck::Tck(TxtCpy* dialog, const QString& k, bool* flag) : Btn(dialog), dlg(dialog), key(k), flg(flag)
{
    setPress(Press::AtTouch);
    setArt(QStringLiteral("shw_txtCpyRow"));
    tlfTtl = new TextField(this);
    tlfTtl->setWordWrap(false);
    // Lets a touch on the label fall through to the row.
    tlfTtl->setAcceptedMouseButtons(Qt::NoButton);
    tickBg = new Clip(this);
    tickBg->setArt(QStringLiteral("shw_txtCpyBox"));
    tick = new Clip(this);
    tick->setArt(QStringLiteral("shw_txtCpyTick"));
    tick->setVisible(false);
}

void Tck::init()
{
    Btn::init();
    tlfTtl->setText(Dta::get(QStringLiteral("shw"), {QStringLiteral("txtCpy"), key}));
    // The box stands at the end a line starts from: on the right in Persian, on the left in
    // English.
    if (Stn::lng == Lng::FA) {
        tlfTtl->setAutoSize(TextField::AutoSize::Right);
        tlfTtl->setWidth(420);
        Fnt::setFont(tlfTtl, Fnt::TITR, 40, 7, Col::Siah_M, Aln::R);
        tlfTtl->setPos(-255, -36);
        tickBg->setPos(205, 0);
        tick->setPos(185, 0);
    } else {
        tlfTtl->setAutoSize(TextField::AutoSize::Left);
        tlfTtl->setWidth(410);
        Fnt::setFont(tlfTtl, Fnt::FRANKLIN, 40, -20, Col::Siah_M, Aln::L);
        tlfTtl->setPos(-160, -48);
        tickBg->setPos(-220, 0);
        tick->setPos(-240, 0);
    }
}

void Tck::act()
{
    *flg = !*flg;
    // Called after the flip, since update reads the flags anew.
    dlg->update();
    Fx::tintQuick(this);
}

}
