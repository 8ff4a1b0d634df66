#pragma once
#include "app/shw/wrdMnu/selector/Itm.h"
#include "ast/Ser.h"
#include "ast/WrdMnu.h"

namespace shw::wrdmnu {

// Word search: shows the word's search form; OK opens the search entry with it in the Arabic-text field.
class BWrd : public Itm {
    Q_OBJECT
public:
    explicit BWrd(Selector* selector)
        : Itm(selector, ::WrdMnu::Itm_WORD, {QStringLiteral("جستجوی کلمه"), {}, QStringLiteral("Word Search")}, &Ser::wrdMnuWrd)
    {
    }
};

}
