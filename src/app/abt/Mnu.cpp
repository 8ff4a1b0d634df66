/*
 * Makes one button for each name in Abt::BTNS, spaced 150 apart downwards from y 280, and passes
 * init and the activation calls on to them. Unlike other panels it starts visible.
 */
#include "app/abt/Mnu.h"
#include "app/abt/Abt.h"
#include "app/abt/BLrg.h"

namespace abt {

Mnu::Mnu(QGraphicsItem* parent) : Panel(parent)
{
    setVisible(true);
    qreal y = 280;
    for (const QString& n : Abt::BTNS) {
        auto* b = new BLrg(n, this);
        b->setPos(300, y);
        y += 150;
        btns.append(b);
    }
}

void Mnu::init()
{
    for (BLrg* b : btns)
        b->init();
}

void Mnu::activate()
{
    for (BLrg* b : btns)
        b->activate();
}

void Mnu::deactivate()
{
    for (BLrg* b : btns)
        b->deactivate();
}

void Mnu::show()
{
    if (!shown())
        fadeIn();
}

void Mnu::hide()
{
    if (shown())
        fadeOut();
}

}
