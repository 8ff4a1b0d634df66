#pragma once
#include "app/shw/pgeMnu/selector/Itm.h"
#include "ast/PgeMnu.h"

namespace shw::pgemnu {

// Search: OK opens the search entry.
class BSer : public Itm {
    Q_OBJECT
public:
    explicit BSer(Selector* selector) : Itm(selector, ::PgeMnu::Itm_SEARCH) {}
};

}
