#pragma once
#include "Clip.h"

class TextField;

namespace shw {

// The verse text clip: composes the selected verse in the display mode and styles it.
class TextMc : public Clip {
    Q_OBJECT
public:
    explicit TextMc(QGraphicsItem* parent = nullptr);
    void init();
    void activate();
    void deactivate();
    void update();

    TextField* tlfText = nullptr;
};

}
