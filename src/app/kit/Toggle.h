#pragma once
#include "app/Prt.h"
#include <functional>

class ScrollTap;
class TextField;

// A two-way toggle: a caption, the two options' texts and a slider that lies under the option
// in force. The toggle takes touches as one piece, at the touch-down or by the scrolling
// list's tap rule (ScrollTap). A touch switches the option at once and reports it, then the
// slider slides over TIME to the new option; the toggle takes no touch until it has arrived,
// and then reports the arrival.
class Toggle : public Prt {
    Q_OBJECT
public:
    enum class Touch { Down, Tap };
    // firstX and secondX: where the slider marks the first and the second option.
    Toggle(Touch touch, qreal firstX, qreal secondX, QGraphicsItem* parent = nullptr);

    // Whether the first option is in force.
    bool isFirst() const { return first; }
    // Sets the option and places the slider at once, ending a slide; reports nothing.
    void setFirst(bool on);
    // Slides the slider to the option in force, taking no touch meanwhile.
    void slide();
    bool isSliding() const { return sliding; }
    // Switches to the other option as a touch would; nothing during a slide or while off.
    void flip();
    qreal firstX() const { return xFirst; }
    qreal secondX() const { return xSecond; }

    // The options' texts under their slider places, the caption above; the texts run in the
    // language given.
    void layout(const QString& lng);
    // Once the texts and their fonts are set: both options take the largest size at which each
    // fits its half (inside the slider, clear of the other option) and its height, their glyphs
    // are centred together on the toggle's middle, and the caption's glyphs end a gap above the
    // toggle.
    void place();
    // The room of an option across.
    qreal room() const;
    void init() override;
    void activate() override;
    void deactivate() override;
    bool isActive() const { return active; }

    TextField* lbl = nullptr;
    TextField* tlfTextR = nullptr; // the first option
    TextField* tlfTextL = nullptr; // the second option
    Clip* slider = nullptr;

    // At the switch, with the option now in force.
    std::function<void(bool first)> onChange;
    // When the slider has arrived.
    std::function<void(bool first)> onSlid;

private:
    void listen();
    Touch how;
    qreal xFirst, xSecond;
    bool first = true;
    bool sliding = false;
    bool active = false;
    ScrollTap* tapRule = nullptr;
};
