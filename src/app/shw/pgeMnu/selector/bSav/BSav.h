#pragma once
#include "app/shw/pgeMnu/selector/Itm.h"
#include "ast/PgeMnu.h"

namespace shw::pgemnu {

// Save: OK opens the package list with the download panel for this chapter.
class BSav : public Itm {
    Q_OBJECT
public:
    explicit BSav(Selector* selector) : Itm(selector, ::PgeMnu::Itm_SAVE) {}
};

}
