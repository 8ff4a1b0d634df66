#pragma once
#include "app/Prt.h"

namespace kit::pad {

class BKey;

// The ten digit keys, standing as on a phone.
class Dgts : public Prt {
    Q_OBJECT
public:
    explicit Dgts(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;
    BKey* b[10] = {};
};

}
