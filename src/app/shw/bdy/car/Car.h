#pragma once
#include "app/shw/bdy/car/CarBtn.h"
#include "app/shw/bdy/car/PlayPause.h"
#include "app/Prt.h"
#include "app/shw/bdy/car/SecNxt.h"
#include "app/shw/bdy/car/SecPrv.h"

namespace shw {

// The car-mode controls over the text board: a large play or pause button, 15 s back and
// 15 s forward. Shown while car mode is "On"; the buttons answer only while a verse is held
// (showAll), and the panel's showing and hiding leave that as it is.
class Car : public Prt {
    Q_OBJECT
public:
    explicit Car(QGraphicsItem* parent = nullptr);
    // Initialises the three buttons and makes them inactive.
    void init() override;
    // Grows in (0.5 s) when car mode is "On" and the panel is hidden; shrinks away otherwise
    // when it is shown.
    void update(bool withBody = true) override;
    void activate() override;
    void deactivate() override;
    // All three at full opacity and listening; nothing when they already are.
    void showAll();
    // All three at half opacity and deaf; nothing when they already are.
    void hideAll();

    SecPrv* secPrv;
    PlayPause* playPause;
    SecNxt* secNxt;

private:
    QList<CarBtn*> all() const { return {secPrv, playPause, secNxt}; }
    bool on = false;       // shown, or growing in
    bool active = false;
    bool inactive = false;
};

}
