#pragma once
#include "app/Prt.h"
#include <functional>

// A button: init turns button mode on, activate makes it listen for touch-down, deactivate
// stops it. A touch-down plays the standard press; the button acts when the press ends, and
// only if it is still active then. A touch during a running press is not a second press.
class Btn : public Prt {
    Q_OBJECT
public:
    explicit Btn(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;
    bool isActive() const { return listening; }
    bool isPressing() const { return pressing; }

    std::function<void()> onAct;
    // Plays the press and acts at its end, as a touch would.
    virtual void doBtn();

protected:
    // What a touch-down does; the standard press by default.
    virtual void touched(QPointF scenePos);
    // The action at the end of the press.
    virtual void act();

private:
    bool mode = false;
    bool listening = false;
    bool pressing = false;
};
