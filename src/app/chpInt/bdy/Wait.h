#pragma once
#include "plat/Clip.h"

namespace chpInt {

// The cover over the introduction while Back returns to the reader, in the look of the
// interface language; hidden until shown, and then shown until the screen goes.
class Wait : public Clip {
    Q_OBJECT
public:
    explicit Wait(QGraphicsItem* parent = nullptr);
    void show() { setVisible(true); }
};

}
