#pragma once
#include "app/shw/pgeMnu/MnuBtn.h"

namespace shw {
class WrdMnu;
}

namespace shw::wrdmnu {

// The word menu's Cancel: closes the menu when its press ends. Playback, stopped by the
// double tap, stays stopped; the choice and the word's forms stay as they are.
class BCcl : public MnuBtn {
    Q_OBJECT
public:
    explicit BCcl(WrdMnu* menu);

protected:
    void act() override;

private:
    WrdMnu* mnu;
};

}
