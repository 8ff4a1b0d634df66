#pragma once
#include "app/shw/pgeMnu/selector/Itm.h"
#include "ast/PgeMnu.h"

namespace shw::pgemnu {

// Settings: OK opens the settings.
class BStn : public Itm {
    Q_OBJECT
public:
    explicit BStn(Selector* selector) : Itm(selector, ::PgeMnu::Itm_SETTING) {}
};

}
