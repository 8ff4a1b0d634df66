#include "app/shw/txtCpy/CpyBtn.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "app/shw/txtCpy/TxtCpy.h"

namespace shw {

CpyBtn::CpyBtn(TxtCpy* dialog, const QString& k) : Btn(dialog), dlg(dialog), key(k)
{
    setPress(Press::AtTouch);
    setArt(QStringLiteral("shw_txtCpyBtn"));
    ttl = new TextField(this);
    ttl->setWordWrap(false);
    ttl->setAutoSize(TextField::AutoSize::Center);
    ttl->setWidth(190);
    ttl->setAcceptedMouseButtons(Qt::NoButton);
}

bool CpyBtn::isShown() const { return isVisibleTo(parentItem()); }

void CpyBtn::activate()
{
    ttl->setText(Dta::get(QStringLiteral("shw"), {QStringLiteral("txtCpy"), key}));
    if (Stn::lng == Lng::FA) {
        Fnt::setFont(ttl, Fnt::TITR, 42, 0, Col::Zard_M, Aln::C);
        ttl->setPos(-95, -38);
    } else {
        Fnt::setFont(ttl, Fnt::FRANKLIN, 34, -28, Col::Zard_M, Aln::C);
        ttl->setPos(-95, -50);
    }
    if (isShown())
        Btn::activate();
}

void CpyBtn::show()
{
    if (isShown())
        return;
    setVisible(true);
    activate();
}

void CpyBtn::hide()
{
    if (!isShown())
        return;
    setVisible(false);
    deactivate();
}

}
