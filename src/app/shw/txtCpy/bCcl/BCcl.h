#pragma once
#include "app/shw/txtCpy/CpyBtn.h"

namespace shw {

// Cancel: the dialog closes at once, nothing is sent.
class BCcl : public CpyBtn {
    Q_OBJECT
public:
    explicit BCcl(TxtCpy* dialog) : CpyBtn(dialog, QStringLiteral("bCcl")) {}

protected:
    void act() override;
};

}
