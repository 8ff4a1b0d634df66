#pragma once
#include "app/shw/wrdMnu/selector/Itm.h"
#include "ast/WrdMnu.h"

namespace shw::wrdmnu {

// Smart search for similar verses: OK opens the smart-search results for the word.
class BInt : public Itm {
    Q_OBJECT
public:
    explicit BInt(Selector* selector)
        : Itm(selector, ::WrdMnu::Itm_INTELLIGENT,
              {QStringLiteral("جستجوی هوشمند"), QStringLiteral("آیات مشابه"), QStringLiteral("Smart Search (Similar Verses)")})
    {
    }
};

}
