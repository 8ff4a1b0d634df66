#include "app/kit/pad/Dgts.h"
#include "app/kit/pad/Look.h"
#include "app/kit/pad/BBig.h"
#include "app/kit/pad/BSml.h"

namespace kit::pad {

Dgts::Dgts(QGraphicsItem* parent) : Prt(parent)
{
    b[0] = new BBig(0, this);
    for (unsigned d = 1; d <= 9; ++d)
        b[d] = new BSml(d, this);
    // The keys stand as on a phone, 1 at the top left, in both languages.
    for (unsigned d = 1; d <= 9; ++d)
        b[d]->setPos(105 + ((d - 1) % 3) * 195, 350 + ((d - 1) / 3) * 124);
}

void Dgts::init()
{
    b[0]->setPos(fa() ? 397.5 : 202.5, 350 + 3 * 124);
    for (BKey* k : b)
        k->init();
}

void Dgts::activate()
{
    for (BKey* k : b)
        k->activate();
}

void Dgts::deactivate()
{
    for (BKey* k : b)
        k->deactivate();
}

}
