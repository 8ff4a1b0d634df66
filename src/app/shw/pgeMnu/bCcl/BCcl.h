#pragma once
#include "app/shw/pgeMnu/MnuBtn.h"

namespace shw {
class PgeMnu;
}

namespace shw::pgemnu {

// The page menu's Cancel: closes the menu when its press ends. Nothing is undone: a night
// switch made while the menu was open stays.
class BCcl : public MnuBtn {
    Q_OBJECT
public:
    explicit BCcl(PgeMnu* menu);

protected:
    void act() override;

private:
    PgeMnu* mnu;
};

}
