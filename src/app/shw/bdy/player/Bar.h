#pragma once
#include "plat/Clip.h"

namespace shw {

class Sld;

// The board's progress bar, holding the slider; it fills from left to right in both
// interface languages.
class Bar : public Clip {
    Q_OBJECT
public:
    explicit Bar(QGraphicsItem* parent = nullptr);
    Sld* sld;
};

}
