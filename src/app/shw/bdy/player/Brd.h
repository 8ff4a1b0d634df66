#pragma once
#include "app/Prt.h"
#include <QList>

namespace shw {

class Bar;
class PlyPus;
class TimNow;
class Snd1;
class Snd2;
class Spd;
class Stp;

// The board: the controls of the verse that plays: the progress bar with its slider, play and
// pause, the remaining time, the two quick kind toggles, and the speed control (native player)
// or the stop control (in-app player), whichever the player in use at init asks for; that
// choice holds for the board's life. show and hide act once in a row (two flags, both clear
// when built).
class Brd : public Prt {
    Q_OBJECT
public:
    explicit Brd(QGraphicsItem* parent = nullptr);
    void init() override;
    // Refreshes the controls, also while hidden.
    void update(bool withBody = true) override;
    void activate() override;
    void deactivate() override;
    // Visible, its controls listening, refreshed.
    void show();
    // Invisible, its controls deaf.
    void hide();

    TimNow* timNow;
    Snd1* snd1;
    Snd2* snd2;
    PlyPus* plyPus;
    Stp* stp;
    Bar* bar;
    Spd* spd;

private:
    // In the order of init.
    QList<Prt*> controls() const;
    bool shown = false;
    bool hidden = false;
};

}
