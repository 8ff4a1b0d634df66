#pragma once
#include "app/Scr.h"

namespace kit {
class BBck;
class Ftr;
}

namespace hlp {

class Hdr;
class Sharh;

// The help screen: under its title the help page of the key its opener recorded, in the
// interface language (or the nearest page there is), in a scroll area; Back returns to the
// screen help was opened from, built anew.
class Hlp : public Scr {
    Q_OBJECT
public:
    Hlp();
    void hardBck() override;

    Hdr* hdr = nullptr;
    Sharh* sharh = nullptr;
    kit::Ftr* ftr = nullptr;
    kit::BBck* bBck = nullptr;

    // The title when the screen's text table cannot be read.
    static QString builtInTitle(const QString& lng);

protected:
    void setData() override;
    QList<Prt*> parts() override;
};

}
