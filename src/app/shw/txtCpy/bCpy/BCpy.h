#pragma once
#include "app/shw/txtCpy/CpyBtn.h"

namespace shw {

// Share: the chosen parts of the verse go to the share sheet or, where the device has none,
// to the clipboard with a notice; then the dialog closes.
class BCpy : public CpyBtn {
    Q_OBJECT
public:
    explicit BCpy(TxtCpy* dialog) : CpyBtn(dialog, QStringLiteral("bCpy")) {}

protected:
    void act() override;
};

}
