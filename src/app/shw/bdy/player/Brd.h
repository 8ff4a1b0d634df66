#pragma once
#include "app/Prt.h"

namespace shw {

class Bar;
class PlyPus;

// The board: the controls of the verse that plays, its progress bar and play/pause button.
// show and hide act once in a row (two flags, both clear when built).
class Brd : public Prt {
    Q_OBJECT
public:
    explicit Brd(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;
    // Visible, its controls listening, refreshed.
    void show();
    // Invisible, its controls deaf.
    void hide();

    Bar* bar;
    PlyPus* plyPus;

private:
    bool shown = false;
    bool hidden = false;
};

}
