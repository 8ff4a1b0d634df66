#pragma once
#include "app/shw/txtCpy/Tck.h"
#include "ast/Stn.h"

namespace shw {

// The share dialog's row for the Arabic text.
class BAr : public Tck {
    Q_OBJECT
public:
    explicit BAr(TxtCpy* dialog) : Tck(dialog, QStringLiteral("bAr"), &Stn::cpyTypAr) {}
};

}
