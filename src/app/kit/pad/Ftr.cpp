/*
 * Creates the back, home and Select buttons as its children and lines them up in one row.
 */
#include "app/kit/pad/Ftr.h"
#include "app/kit/pad/BSel.h"

namespace kit::pad {

Ftr::Ftr(QGraphicsItem* parent) : kit::Ftr(parent)
{
    bBck = back(this);
    bHme = home(this);
    bSel = new BSel(this);
    row({{bBck, 62}, {bHme, 172}, {bSel, 522}});
}

}
