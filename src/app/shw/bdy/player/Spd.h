#pragma once
#include "app/Prt.h"

class TextField;

namespace shw {

// The board's speed control, with the native player only: it names the speed a touch switches
// to ("Fast" at half opacity at the normal speed, "Nrml." at full opacity at the fast one).
// A touch switches the speed and the label at once; the player takes the speed when the
// press tint ends, 0.75 s later. The speed lasts for the run, for every reader.
class Spd : public Prt {
    Q_OBJECT
public:
    explicit Spd(QGraphicsItem* parent = nullptr);
    static constexpr double FAST = 1.375;
    static constexpr int ACT_MS = 750;
    // The "fast" label and the font.
    void init() override;
    // Label and opacity from the speed.
    void update(bool withBody = true) override;
    // Its touches are switched only while the native player is in use.
    void activate() override;
    void deactivate() override;
    TextField* lbl;

private:
    void setLabel(const QString& which);
    void touched();
};

}
