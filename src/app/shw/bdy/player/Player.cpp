#include "app/shw/bdy/player/Player.h"
#include "plat/Stage.h"

namespace shw {

Player::Player(QGraphicsItem* parent)
    : Prt(parent), brd(new Brd(this)), brdCvr(new BrdCvr(this)), topCvr(new TopCvr(this)), btnStt(new BtnStt(this)),
      btnBck(new BtnBck(this))
{
    setPos(0, Y);
    setBox(QRectF(0, 0, Stage::W, 120));
    // The board and its covers scale about the panel's middle.
    for (Clip* c : QList<Clip*>{brd, brdCvr, topCvr})
        c->setPos(300, 60);
}

void Player::init()
{
    topCvr->init();
    brdCvr->init();
    brd->init();
    btnStt->init();
    btnBck->init();
}

void Player::update(bool)
{
    for (Prt* p : QList<Prt*>{topCvr, brdCvr, brd, btnStt, btnBck})
        p->update();
}

void Player::activate()
{
    if (topCvr->isVisible())
        topCvr->activate();
    else if (brdCvr->isVisible())
        brdCvr->activate();
    else if (brd->isVisible())
        brd->activate();
}

void Player::deactivate()
{
    for (Prt* p : QList<Prt*>{topCvr, brdCvr, brd, btnStt, btnBck})
        p->deactivate();
}

}
