/*
 * Builds the boards, digit keys and clear key and sets them all up, but switches only the keys on
 * and off, which is how a pressed key blocks the others.
 */
#include "app/kit/pad/Bdy.h"
#include "app/kit/pad/BClr.h"
#include "app/kit/pad/Brd.h"
#include "app/kit/pad/Dgts.h"
#include "app/kit/pad/Info.h"

namespace kit::pad {

Bdy::Bdy(QGraphicsItem* parent) : Prt(parent)
{
    info = new Info(this);
    dgts = new Dgts(this);
    bClr = new BClr(this);
}

void Bdy::init()
{
    bClr->init();
    dgts->init();
    for (Brd* b : info->brds)
        b->init();
}

void Bdy::activate()
{
    bClr->activate();
    dgts->activate();
}

void Bdy::deactivate()
{
    bClr->deactivate();
    dgts->deactivate();
}

}
