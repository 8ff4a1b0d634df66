#pragma once
#include "app/Prt.h"

namespace shw {

class TxtBrd;
class Player;
class SndSel;
class Car;
class Wait;

// The reader's body: the text board, the player panel, the audio-source selector, the car-mode
// controls and the wait cover.
class Bdy : public Prt {
    Q_OBJECT
public:
    explicit Bdy(QGraphicsItem* parent = nullptr);
    void init() override;
    void update(bool withBody = true) override;
    void activate() override;
    void deactivate() override;
    // The maximised layout (text board over the whole screen) or the normal one, animated or not.
    void setMax(bool max, bool shwAnm = true);

    TxtBrd* txtBrd = nullptr;
    Player* player = nullptr;
    SndSel* sndSel = nullptr;
    Car* car = nullptr;
    Wait* wait = nullptr;

    static constexpr qreal Y_MIN = 107;
    static constexpr qreal Y_MAX = 10;
    static constexpr qreal TEXT_MIN = 630;
    static constexpr qreal TEXT_MAX = 880;
};

}
