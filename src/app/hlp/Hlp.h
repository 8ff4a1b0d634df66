#pragma once
#include "app/_standIn/StandIn.h"

namespace hlp {

// The help screen until its pages are built: it names the page it would show.
class Hlp : public StandIn {
    Q_OBJECT
public:
    Hlp();
    TextField* page = nullptr;

protected:
    void setData() override;
};

}
