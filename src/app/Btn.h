#pragma once
#include "app/Prt.h"
#include <functional>

// A button: init turns button mode on, activate makes it listen for touch-down, deactivate
// stops it. A touch-down plays the button's press style; the button acts when the press ends,
// and only if it may act then (by default: it is still active). A touch during a running press
// is not a second press.
class Btn : public Prt {
    Q_OBJECT
public:
    // How a button answers a touch.
    enum class Press {
        Standard, // scale to 0.8 and back; acts when the press ends
        Home,     // home's deeper press (0.7, then 0.8); acts at its end only on the current screen
        AtTouch,  // acts at the touch-down itself, with no press
        Once,     // no longer listens from the touch on; acts when the press ends, on the current screen
    };

    explicit Btn(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;
    bool isActive() const { return listening; }
    bool isPressing() const { return pressing; }
    void setPress(Press p) { style = p; }

    std::function<void()> onAct;
    // Plays the press and acts at its end, as a touch would.
    virtual void doBtn();

protected:
    // What a touch-down does; the button's press by default.
    virtual void touched(QPointF scenePos);
    // The action at the end of the press.
    virtual void act();
    // Whether the action may run now that the press has ended: while listening (and, for the
    // home press, on the current screen).
    virtual bool mayAct() const;

private:
    bool mode = false;
    bool listening = false;
    bool pressing = false;
    Press style = Press::Standard;
};
