#pragma once
#include "app/shw/bdy/player/SelBtn.h"

namespace shw {

// The audio-source selector's back button, in the player panel while the selector is open:
// closes the selector and brings the idle cover back; the chosen kind stays as last tapped.
class BtnBck : public SelBtn {
    Q_OBJECT
public:
    explicit BtnBck(QGraphicsItem* parent = nullptr);
    void init() override;

protected:
    // The standard press, then the closing. The reader's back key presses it with no touch
    // (doBtn), and it closes the selector then also while the button is deaf (a maximised
    // reader).
    bool mayAct() const override { return true; }
    void act() override;
};

}
