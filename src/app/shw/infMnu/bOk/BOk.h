#pragma once
#include "app/shw/pgeMnu/MnuBtn.h"

namespace shw {

class InfMnu;

// The info menu's OK, with the word menu's label (the table has none of the info menu's
// own): the standard press, then the menu closes.
class BOk : public MnuBtn {
    Q_OBJECT
public:
    explicit BOk(InfMnu* menu);

protected:
    void act() override;

private:
    InfMnu* mnu;
};

}
