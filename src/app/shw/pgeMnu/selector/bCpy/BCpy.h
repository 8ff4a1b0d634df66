#pragma once
#include "app/shw/pgeMnu/selector/Itm.h"
#include "ast/PgeMnu.h"

namespace shw::pgemnu {

// Share: OK opens the share dialog over the reader.
class BCpy : public Itm {
    Q_OBJECT
public:
    explicit BCpy(Selector* selector) : Itm(selector, ::PgeMnu::Itm_COPY) {}
};

}
