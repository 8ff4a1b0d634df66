#pragma once
#include "../Tck.h"
#include "Stn.h"

namespace shw {

// The share dialog's row for the translation's footnotes.
class BFn : public Tck {
    Q_OBJECT
public:
    explicit BFn(TxtCpy* dialog) : Tck(dialog, QStringLiteral("bFn"), &Stn::cpyTypFn) {}
};

}
