/*
 * Passes the screen's life cycle on to the board, the player and the car controls, and switches
 * between the normal and maximised layouts. The switch is a chain of tweens and timers that also
 * drives the header, the morph clip and the footer's button of the owning Shw. Stn::shwMax holds
 * the chosen layout, and activate() applies it again when the reader opens.
 */
#include "app/shw/bdy/Bdy.h"
#include "app/App.h"
#include "plat/Clip.h"
#include "ast/Stn.h"
#include "plat/Timer.h"
#include "plat/Tween.h"
#include "app/shw/Shw.h"
#include "app/shw/Wait.h"
#include "app/shw/ftr/Ftr.h"
#include "app/shw/hdr/Hdr.h"
#include "ast/Pth.h"
#include "app/shw/bdy/car/Car.h"
#include "app/shw/bdy/player/Player.h"
#include "app/shw/bdy/sndSel/SndSel.h"
#include "app/shw/bdy/txtBrd/TxtBrd.h"

namespace shw {

Bdy::Bdy(QGraphicsItem* parent) : Prt(parent)
{
    setPos(0, Y_MIN);
    // Siblings are drawn in the order they are made, so the wait cover comes last to lie over the
    // others.
    txtBrd = new TxtBrd(this);
    player = new Player(this);
    sndSel = new SndSel(this);
    car = new Car(this);
    wait = new Wait(this);
}

void Bdy::init()
{
    sndSel->init();
    txtBrd->init();
    player->init();
    car->init();
    update();
}

void Bdy::update(bool)
{
    txtBrd->update();
    player->update();
    car->update();
}

void Bdy::activate()
{
    // The car controls are left out here, as their buttons are switched by showAll() and
    // hideAll().
    txtBrd->activate();
    player->activate();
    if (Stn::shwMax)
        Timer::singleShot(100, this, [this] {
            // The app may have gone inactive during the 100 ms.
            if (App::isActive)
                setMax(true, false);
        });
}

void Bdy::deactivate()
{
    txtBrd->deactivate();
    player->deactivate();
    car->deactivate();
}

void Bdy::setMax(bool max, bool shwAnm)
{
    // Works only while this body's reader is the current page; otherwise it returns before the
    // stored setting changes.
    Shw* s = dynamic_cast<Shw*>(App::thsPge());
    if (!s || s->bdy != this)
        return;
    Clip* morph = s->morph;
    Hdr* hdr = s->hdr;
    const int t = shwAnm ? 250 : 0;
    const int pause = shwAnm ? 500 : 0;
    Stn::shwMax = max;
    morph->setOpacity(0);
    if (t)
        morph->setVisible(true);
    auto layout = [this](bool big) {
        setY(big ? Y_MAX : Y_MIN);
        txtBrd->setMax(big);
    };
    if (max) {
        morph->gotoAndStop(QStringLiteral("minMax"));
        // Animated, the morph fades in for 250 ms, the header and body fade out during a 500 ms
        // pause, and the new layout fades in for 250 ms, about one second in all. The layout
        // changes while the body is transparent, so the jump is not seen.
        Tween::play(Tween::to(morph, "alpha", 1.0, t), this, [=, this] {
            Tween::play(Tween::par({Tween::to(hdr, "alpha", 0.0, t), Tween::to(this, "alpha", 0.0, t)}), this);
            Timer::singleShot(pause, this, [=, this] {
                layout(true);
                setOpacity(0);
                // The player stays transparent for as long as the layout is maximised; the way
                // back fades it in again.
                player->setOpacity(0);
                Tween::play(Tween::par({Tween::to(morph, "alpha", 0.0, t), Tween::to(this, "alpha", 1.0, t)}), this, [=] {
                    morph->setVisible(false);
                    hdr->hide();
                    s->ftr->bMax->btnOn();
                });
            });
        });
        return;
    }
    morph->gotoAndStop(QStringLiteral("maxMin"));
    Tween::play(Tween::par({Tween::to(morph, "alpha", 1.0, t), Tween::to(this, "alpha", 0.0, t)}), this, [=, this] {
        // The header is shown at zero opacity first, so that it can fade in with the player after
        // the pause.
        hdr->show();
        hdr->setOpacity(0);
        layout(false);
        Timer::singleShot(pause, this, [=, this] {
            setOpacity(1);
            player->setOpacity(0);
            Tween::play(Tween::par({Tween::to(hdr, "alpha", 1.0, t), Tween::to(player, "alpha", 1.0, t),
                                    Tween::to(morph, "alpha", 0.0, t)}),
                        this, [=] {
                            morph->setVisible(false);
                            s->ftr->bMax->btnOn();
                        });
        });
    });
}

}
