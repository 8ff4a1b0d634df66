#pragma once
#include "app/shw/wrdMnu/selector/Itm.h"
#include "ast/Ser.h"
#include "ast/WrdMnu.h"

namespace shw::wrdmnu {

// Root search: shows the word's root; OK opens the search entry with it in the root field.
class BRut : public Itm {
    Q_OBJECT
public:
    explicit BRut(Selector* selector)
        : Itm(selector, ::WrdMnu::Itm_ROOT, {QStringLiteral("جستجوی ریشه"), {}, QStringLiteral("Root Search")}, &Ser::wrdMnuRut)
    {
    }
};

}
