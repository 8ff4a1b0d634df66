/*
 * Sends a touch straight to doBtn(), which acts only while the button is active, so a closed
 * dialog's buttons give no answer.
 */
#include "app/kit/YesNoBtn.h"
#include "plat/TextField.h"

YesNoBtn::YesNoBtn(QGraphicsItem* parent) : Btn(parent)
{
    setArt(QStringLiteral("kit_msgBtn"));
    ttl = new TextField(this);
    ttl->setWordWrap(false);
    ttl->setAutoSize(TextField::AutoSize::Center);
    ttl->setWidth(190);
    ttl->setAcceptedMouseButtons(Qt::NoButton);
}

void YesNoBtn::touched(QPointF) { doBtn(); }

void YesNoBtn::doBtn()
{
    if (isActive())
        act();
}
