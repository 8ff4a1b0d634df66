#pragma once
#include "app/Scr.h"

namespace kit {
class BBck;
class Ftr;
class Hdr;
}

namespace nws {

class BLnk;
class Sharh;

// The news screen: the news item that home offered, as text with live links, in a scroll
// area; the footer's link button opens the text's first web address. Back leads home.
class Nws : public Scr {
    Q_OBJECT
public:
    Nws();
    void hardBck() override;
    // The body again, then the footer.
    void update(bool withBody = true) override;

    kit::Hdr* hdr = nullptr;
    Sharh* sharh = nullptr;
    kit::Ftr* ftr = nullptr;
    kit::BBck* bBck = nullptr;
    BLnk* bLnk = nullptr;

protected:
    void setData() override;
    QList<Prt*> parts() override;
};

}
