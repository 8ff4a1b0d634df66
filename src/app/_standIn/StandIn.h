#pragma once
#include "app/Scr.h"

class Btn;
class TextField;

// The screen that stands for one not built yet: its title from its text table and a back
// button that makes its back move.
class StandIn : public Scr {
    Q_OBJECT
public:
    StandIn();
    void hardBck() override;
    Btn* bBck = nullptr;
    TextField* ttl = nullptr;

protected:
    void setData() override;
    QList<Prt*> parts() override;
    void activated() override;
};
