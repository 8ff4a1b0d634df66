/*
 * Builds a single-line text field that accepts no mouse buttons, so presses reach what lies
 * beneath.
 */
#include "app/kit/Label.h"
#include "plat/TextField.h"

namespace kit {

TextField* Label::make(QGraphicsItem* parent, qreal width, qreal height)
{
    auto* t = new TextField(parent);
    t->setSize(width, height);
    t->setWordWrap(false);
    t->setAcceptedMouseButtons(Qt::NoButton);
    return t;
}

} // namespace kit
