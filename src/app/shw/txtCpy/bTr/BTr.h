#pragma once
#include "app/shw/txtCpy/Tck.h"
#include "ast/Stn.h"

namespace shw {

// The share dialog's row for the translation in the interface language.
class BTr : public Tck {
    Q_OBJECT
public:
    explicit BTr(TxtCpy* dialog) : Tck(dialog, QStringLiteral("bTr"), &Stn::cpyTypTr) {}
};

}
