#pragma once
#include "app/shw/bdy/player/Bar.h"
#include "app/shw/bdy/player/Brd.h"
#include "app/shw/bdy/player/BrdCvr.h"
#include "app/shw/bdy/player/BtnBck.h"
#include "app/shw/bdy/player/BtnStt.h"
#include "app/shw/bdy/player/PlyPus.h"
#include "app/Prt.h"
#include "app/shw/bdy/player/Sld.h"
#include "app/shw/bdy/player/TopCvr.h"

namespace shw {

// The player panel under the verse text: the board, with the connecting cover and the idle
// cover over it, and the audio-source selector's start and back buttons. The reader's audio
// and download handlers choose which of them shows.
class Player : public Prt {
    Q_OBJECT
public:
    explicit Player(QGraphicsItem* parent = nullptr);
    // Leaves the idle cover fading in; the board, the connecting cover and the two buttons hidden.
    void init() override;
    void update(bool withBody = true) override;
    // Only the topmost visible of the idle cover, the connecting cover and the board listens.
    void activate() override;
    void deactivate() override;

    Brd* brd;
    BrdCvr* brdCvr;
    TopCvr* topCvr;
    BtnStt* btnStt;
    BtnBck* btnBck;

    static constexpr qreal Y = 640; // in the body, under the text board
};

}
