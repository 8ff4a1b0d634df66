#pragma once
#include "Btn.h"
#include "Prt.h"

namespace shw {

// The word menu, until its own work builds it: hidden, with a Cancel that closes it.
class WrdMnu : public Prt {
    Q_OBJECT
public:
    explicit WrdMnu(QGraphicsItem* parent = nullptr);
    void activate() override;
    void deactivate() override;
    void show();
    void hide();
    Btn* bCcl;
};

}
