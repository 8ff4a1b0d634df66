#pragma once
#include "Prt.h"

class IOSScrollArea;

namespace shw {

class TextMc;

// The text board: the scroll area holding the verse text clip, and the swipe.
class TxtBrd : public Prt {
    Q_OBJECT
public:
    explicit TxtBrd(QGraphicsItem* parent = nullptr);
    void init() override;
    void update(bool withBody = true) override;
    void activate() override;
    void deactivate() override;
    // The maximised layout's frame "max" (scroll area 880 high) or "min" (630).
    void setMax(bool max);

    IOSScrollArea* scroller = nullptr;
    TextMc* textMc = nullptr;
};

}
