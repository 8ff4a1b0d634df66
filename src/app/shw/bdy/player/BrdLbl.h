#pragma once

class QGraphicsItem;
class TextField;

namespace shw {

// The one-line labels of the board's controls: their place in the control and their font.
class BrdLbl {
public:
    static constexpr double W = 110;
    static constexpr double H = 50;
    // A label centred on its control.
    static TextField* make(QGraphicsItem* parent);
    // The font of the toggles and the speed control, or of the remaining time, in the
    // interface language, centred; the glyphs of the text the field holds stand on the
    // control's middle.
    static void style(TextField* t, bool time = false);
};

}
