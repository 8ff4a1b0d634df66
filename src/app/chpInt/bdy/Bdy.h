#pragma once
#include "app/Prt.h"

namespace kit {
class LongText;
}

namespace chpInt {

class Wait;

// The introduction in its scrolling window, and the wait cover that Back shows.
class Bdy : public Prt {
    Q_OBJECT
public:
    explicit Bdy(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;

    // The body's size and line height for a text size (40 to 60 for the codes S1 to S5), in
    // the interface language, truncated to whole numbers.
    static unsigned fontSize(unsigned textSize, bool fa);
    static unsigned lineHeight(unsigned textSize, bool fa);

    kit::LongText* sharh = nullptr;
    Wait* wait = nullptr;

    static constexpr qreal X = 19, Y = 118, W = 562, H = 756;
};

}
