#pragma once
#include "app/Prt.h"

namespace shw {

class Sld;

// The board's progress bar, holding the slider; it fills from left to right in both interface
// languages. A touch-down anywhere on it seeks to the touched fraction of the verse, in steps
// of one thousandth, also while paused (the players then play from there).
class Bar : public Prt {
    Q_OBJECT
public:
    explicit Bar(QGraphicsItem* parent = nullptr);
    void init() override;
    // Refreshes the slider.
    void update(bool withBody = true) override;
    void activate() override;
    void deactivate() override;
    Sld* sld;

    // The fraction a touch at x units from the left edge of a bar of that width gives: the
    // whole thousandths, cut towards zero.
    static double fraction(double x, double width);
    static constexpr qreal WIDTH = 440;
};

}
