#pragma once
#include "app/Prt.h"

namespace kit {

// A part that opens over its screen, built hidden in the middle of it. It opens with a 0.5 s
// pop-in and closes with a 0.5 s pop-out (both scales and the opacity), invisible at its end.
// While open it takes the touches that land on it, so that none reaches the screen below, and
// its controls listen; a closing overlay counts as open (visible) until its pop-out ends, but
// takes no touches. The back key, while it is the topmost open one (Overlays), calls back.
class Overlay : public Prt {
    Q_OBJECT
public:
    explicit Overlay(QGraphicsItem* parent = nullptr);
    // Opens from hidden: opening, activate, then the pop-in. Nothing while open or closing,
    // nor when it may not open now.
    void show();
    // Closes when open: deactivate, then the pop-out, which takes over from a pop-in still
    // running. Nothing when hidden or already closing.
    void hide();
    // Hidden at once, with no animation and not closing.
    void closeNow();
    bool isClosing() const { return closing; }
    // What the back key does to it; closes it by default.
    virtual void back() { hide(); }

    // The overlay's own touch; a subclass runs its controls' activation and then this.
    void activate() override;
    void deactivate() override;

protected:
    virtual bool mayOpen() const { return true; }
    // Just before it activates and pops in.
    virtual void opening() {}

private:
    bool closing = false;
};

}
