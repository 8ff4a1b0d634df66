#pragma once
#include "app/shw/pgeMnu/MnuOk.h"

namespace shw {
class WrdMnu;
}

namespace shw::wrdmnu {

// The word menu's OK: hidden at each opening until an item is chosen. When its press ends
// it stops playback, hands the word to the search screen of the item chosen last and opens
// it; the menu goes with the reader.
class BOk : public MnuOk {
    Q_OBJECT
public:
    explicit BOk(WrdMnu* menu);

protected:
    void act() override;

private:
    WrdMnu* mnu;
};

}
