#pragma once
#include "Prt.h"

namespace shw {

// The audio-source selector.
class SndSel : public Prt {
    Q_OBJECT
public:
    explicit SndSel(QGraphicsItem* parent = nullptr) : Prt(parent) { setVisible(false); }
};

}
