#pragma once
#include "Btn.h"
#include "Prt.h"

namespace shw {

class PlayPause : public Btn {
    Q_OBJECT
public:
    explicit PlayPause(QGraphicsItem* parent = nullptr) : Btn(parent) {}
    void setIcon(const QString& icon) { Q_UNUSED(icon); }
};

// The car-mode controls: a large play or pause button, 15 s back and 15 s forward.
class Car : public Prt {
    Q_OBJECT
public:
    explicit Car(QGraphicsItem* parent = nullptr) : Prt(parent), playPause(new PlayPause(this)) {}
    void showAll() {}
    void hideAll() {}
    PlayPause* playPause;
};

}
