#pragma once
#include "app/kit/Selector.h"
#include "app/shw/pgeMnu/selector/bBok/BBok.h"
#include "app/shw/pgeMnu/selector/bCpy/BCpy.h"
#include "app/shw/pgeMnu/selector/bNgt/BNgt.h"
#include "app/shw/pgeMnu/selector/bSav/BSav.h"
#include "app/shw/pgeMnu/selector/bSer/BSer.h"
#include "app/shw/pgeMnu/selector/bStn/BStn.h"

namespace shw {
class PgeMnu;
}

namespace shw::pgemnu {

// The page menu's six items in two columns of three cells, and the highlight behind the
// item marked last. Marking an item describes it in the title, shows OK and keeps the id as
// the menu's choice.
class Selector : public kit::Selector {
    Q_OBJECT
public:
    explicit Selector(PgeMnu* menu);
    QList<Itm*> items() const { return {bSav, bCpy, bBok, bSer, bStn, bNgt}; }

    BSav* bSav = nullptr;
    BCpy* bCpy = nullptr;
    BBok* bBok = nullptr;
    BSer* bSer = nullptr;
    BStn* bStn = nullptr;
    BNgt* bNgt = nullptr;
};

}
