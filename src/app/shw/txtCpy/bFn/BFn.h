#pragma once
#include "app/shw/txtCpy/Tck.h"
#include "ast/Stn.h"

namespace shw {

// The share dialog's row for the translation's footnotes.
class BFn : public Tck {
    Q_OBJECT
public:
    explicit BFn(TxtCpy* dialog) : Tck(dialog, QStringLiteral("bFn"), &Stn::cpyTypFn) {}
};

}
