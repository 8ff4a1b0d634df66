/*
 * Ties a button's listening to its Pop, so that it stops listening before it starts to shrink.
 */
#include "app/kit/PopBtn.h"
#include "app/kit/Pop.h"

namespace kit {

PopBtn::PopBtn(const QString& art, int growMs, int shrinkMs, int waitMs, const QColor& flash, QGraphicsItem* parent)
    : Btn(parent)
{
    setArt(art);
    setVisible(false);
    setScaleXY(0);
    // Made after setVisible(false), because Pop's constructor reads its first state from
    // visibility.
    pop = new Pop(this, growMs, shrinkMs, waitMs, flash);
}

void PopBtn::showIf(bool on, bool live)
{
    if (on) {
        pop->show();
        if (live)
            activate();
    } else {
        deactivate();
        pop->hide();
    }
}

}
