#pragma once
#include "Btn.h"
#include "Prt.h"

namespace shw {

// The page menu, until its own work builds it: hidden, with a Cancel that closes it.
class PgeMnu : public Prt {
    Q_OBJECT
public:
    explicit PgeMnu(QGraphicsItem* parent = nullptr);
    void activate() override;
    void deactivate() override;
    void show();
    void hide();
    Btn* bCcl;
};

}
