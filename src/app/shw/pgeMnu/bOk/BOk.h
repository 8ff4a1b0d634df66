#pragma once
#include "app/shw/pgeMnu/MnuOk.h"

namespace shw {
class PgeMnu;
}

namespace shw::pgemnu {

// The page menu's OK: hidden at each opening until an item is marked, then it carries out
// the item marked last when its press ends.
class BOk : public MnuOk {
    Q_OBJECT
public:
    explicit BOk(PgeMnu* menu);

protected:
    void act() override;

private:
    // Stores the bookmark, then goes home; a bookmark that cannot be written is told with a
    // toast and the reader stays.
    void bookmark();
    PgeMnu* mnu;
};

}
