#pragma once
#include "app/shw/pgeMnu/selector/Itm.h"
#include "ast/PgeMnu.h"

namespace shw::pgemnu {

// Bookmark: OK stores this verse as the bookmark and goes home.
class BBok : public Itm {
    Q_OBJECT
public:
    explicit BBok(Selector* selector) : Itm(selector, ::PgeMnu::Itm_BOOKMARK) {}
};

}
