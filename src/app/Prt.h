#pragma once
#include "plat/Clip.h"

// A part of a screen (its header, body, footer or an overlay), which the screen initialises,
// activates and deactivates in its own order.
class Prt : public Clip {
    Q_OBJECT
public:
    explicit Prt(QGraphicsItem* parent = nullptr) : Clip(parent) {}
    virtual void init() {}
    virtual void activate() {}
    virtual void deactivate() {}
    virtual void update(bool withBody = true) { Q_UNUSED(withBody); }
};
