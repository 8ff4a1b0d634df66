#include "app/Btn.h"
#include "ast/Fx.h"
#include <QCursor>

Btn::Btn(QGraphicsItem* parent) : Prt(parent)
{
    connect(this, &Clip::down, this, [this](QPointF p) {
        if (listening)
            touched(p);
    });
}

void Btn::init()
{
    mode = true;
    setCursor(Qt::PointingHandCursor);
}

void Btn::activate()
{
    listening = true;
    setTouch(true);
}

void Btn::deactivate()
{
    listening = false;
    setTouch(false);
}

void Btn::touched(QPointF) { doBtn(); }

void Btn::doBtn()
{
    if (pressing)
        return;
    pressing = true;
    Fx::press(this, [this] {
        pressing = false;
        if (listening)
            act();
    });
}

void Btn::act()
{
    if (onAct)
        onAct();
}
