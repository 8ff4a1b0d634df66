#pragma once
#include "app/Btn.h"
#include "app/Prt.h"

class TextField;
class Timer;

namespace shw {

// The title: the chapter's name and the verse; a tap opens the info menu. Until the info menu
// has been opened once, it pulses twice when the reader opens.
class Ttl : public Btn {
    Q_OBJECT
public:
    explicit Ttl(QGraphicsItem* parent = nullptr);
    void init() override;
    void update(bool withBody = true) override;
    void activate() override;
    void deactivate() override;
    Clip* bg = nullptr;
    TextField* tlfText = nullptr;
    int pulses() const { return made; }
    static constexpr int PULSE_MS = 3000;
    // The room the label has inside the pill's inner frame.
    static constexpr qreal ROOM = 230;
    static constexpr qreal ROOM_H = 46;

protected:
    void act() override;

private:
    // The label and its font: a label larger than the room takes the largest size that fits.
    void setLabel();
    Timer* pulse;
    int made = 0;
};

// The favourite mark: opaque when the verse on screen is a favourite; a touch toggles it.
class BFav : public Btn {
    Q_OBJECT
public:
    explicit BFav(QGraphicsItem* parent = nullptr);
    void init() override;
    void update(bool withBody = true) override;
    static constexpr qreal OFF = 0.35;

protected:
    void touched(QPointF p) override;
};

// Car mode on and off: acts at the touch, then ignores touches for a second.
class BCar : public Btn {
    Q_OBJECT
public:
    explicit BCar(QGraphicsItem* parent = nullptr);
    void init() override;
    void update(bool withBody = true) override;
    bool iconOn() const { return on; }

protected:
    void touched(QPointF p) override;

private:
    Timer* tmr;
    bool on = false;
    bool iconSet = false;
};

// Help: stops playback at the touch, then opens the reader's help page.
class BHlp : public Btn {
    Q_OBJECT
public:
    explicit BHlp(QGraphicsItem* parent = nullptr) : Btn(parent) {}

protected:
    void touched(QPointF p) override;
};

// Opens the page menu.
class BMnu : public Btn {
    Q_OBJECT
public:
    explicit BMnu(QGraphicsItem* parent = nullptr);
    void init() override;

protected:
    void act() override;
};

// The reader's header: the title, the favourite mark, car mode, help and the page menu.
class Hdr : public Prt {
    Q_OBJECT
public:
    explicit Hdr(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;
    void update(bool withBody = true) override;
    void show();
    void hide();

    Ttl* ttl;
    BFav* bFav;
    BCar* bCar;
    BHlp* bHlp;
    BMnu* bMnu;

    // The title text: the chapter's name in the interface language, ":" and the verse.
    static QString title();
};

}
