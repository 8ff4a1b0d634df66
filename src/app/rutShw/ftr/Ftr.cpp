/*
 * Builds the root screen's footer and decides whether its key-word button is offered. BWrd::init()
 * looks up the root in Sel, so the root must be set before the footer is initialised. Select
 * searches with an empty form, which stands for all forms.
 */
#include "app/rutShw/ftr/Ftr.h"
#include "app/Mov.h"
#include "app/kit/Pop.h"
#include "app/rutShw/RutShw.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Pge.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "ast/Wrd.h"
#include "plat/Stage.h"
#include "plat/TextField.h"

namespace rutShw {

BWrd::BWrd(QGraphicsItem* parent) : Btn(parent)
{
    setArt(QStringLiteral("sel1_bTxt"));
    lbl = new TextField(this);
    lbl->setSize(146, 66);
    lbl->setWordWrap(false);
    lbl->setPos(-73, -36);
    // Hidden until init() has looked up the root.
    setVisible(false);
    pop = new Pop(this, Anm::ms(0.5), Anm::ms(1), Anm::ms(1), Col::toColor(Col::GS_Zersh_M));
}

void BWrd::init()
{
    Btn::init();
    Fnt::setFont(lbl, Lng::FA, Fnt::TITR, 33, 0, Col::Zard_L, Aln::C);
    lbl->setText(QStringLiteral("شرح"));
    const int n = Wrd::contains(Sel::serTxtRut);
    shown = Stn::lng == Lng::FA && n > 0;
    if (shown) {
        // Stored only when the button is offered. Otherwise an earlier number stays in Sel, which
        // is why mayAct() tests shown as well as the number.
        Sel::wrdNum = unsigned(n);
        pop->show();
    } else {
        pop->hide();
    }
}

bool BWrd::mayAct() const { return Btn::mayAct() && shown && Sel::wrdNum > 0; }

void BWrd::act() { Mov::fwd(Pge::P_WrdShw); }

Ftr::Ftr(QGraphicsItem* parent) : kit::Ftr(parent)
{
    bBck = back(this);
    bHme = home(this);
    bSel = new Btn(this);
    bSel->setArt(QStringLiteral("sel1_bSel"));
    bSel->onAct = [] { RutShw::search(QString()); };
    bWrd = new BWrd(this);
    row({{bBck, 62}, {bHme, 170}, {bWrd, 360}, {bSel, 530}});
}

}
