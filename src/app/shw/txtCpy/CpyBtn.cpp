/*
 * Keeps listening in step with visibility: show and hide change both, and activating a hidden
 * button only refreshes its label.
 */
#include "app/shw/txtCpy/CpyBtn.h"
#include "app/shw/txtCpy/TxtCpy.h"

namespace shw {

CpyBtn::CpyBtn(TxtCpy* dialog, const QString& key)
    : MnuBtn(dialog, QStringLiteral("txtCpy"), key, QStringLiteral("shw_txtCpyBtn")), dlg(dialog)
{
    setPress(Press::AtTouch);
}

void CpyBtn::activate()
{
    setLabel();
    if (isShown())
        Btn::activate();
}

void CpyBtn::show()
{
    if (isShown())
        return;
    // Visibility comes first, since activate starts listening only when isShown is true.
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
