#pragma once
#include "app/kit/Selector.h"
#include "app/shw/wrdMnu/selector/bInt/BInt.h"
#include "app/shw/wrdMnu/selector/bRut/BRut.h"
#include "app/shw/wrdMnu/selector/bWrd/BWrd.h"

namespace shw {
class WrdMnu;
}

namespace shw::wrdmnu {

// The word menu's three searches, top to bottom root, word and smart search, and the
// highlight behind the one chosen last. Choosing one shows OK and keeps the id as the menu's
// choice.
class Selector : public kit::Selector {
    Q_OBJECT
public:
    explicit Selector(WrdMnu* menu);
    QList<Itm*> items() const { return {bRut, bWrd, bInt}; }

    BRut* bRut = nullptr;
    BWrd* bWrd = nullptr;
    BInt* bInt = nullptr;
};

}
