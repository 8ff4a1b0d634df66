#pragma once
#include "app/Scr.h"

namespace kit {
class Hdr;
}

namespace sel1 {

class Bdy;
class Ftr;

// The chapter list: the 114 chapters in one scrolling list of numbers and names, in one of
// four orders; a tap marks a chapter, and the footer leads on to the verse pad, the juz and
// page pads, a key verse, or back home.
class Sel1 : public Scr {
    Q_OBJECT
public:
    Sel1();
    void hardBck() override;

    kit::Hdr* hdr = nullptr;
    Bdy* bdy = nullptr;
    Ftr* ftr = nullptr;

    // The chapter list that is the current screen, if it is.
    static Sel1* current();

protected:
    QList<Need> needs() override;
    void setData() override;
    QList<Prt*> parts() override;
    void activated() override;
};

}
