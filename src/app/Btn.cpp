/*
 * Turns a touch-down into an action: touches reach doBtn only while the button listens, the style
 * picks the press to play, and act runs when it ends.
 */
#include "app/Btn.h"
#include "app/kit/Cur.h"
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

bool Btn::mayAct() const { return listening && (style != Press::Home || onCurrentScreen(this)); }

void Btn::doBtn()
{
    if (style == Press::AtTouch) {
        if (mayAct())
            act();
        return;
    }
    if (style == Press::Once) {
        // Listening ends before the press starts, so mayAct would refuse here and only the screen
        // is checked.
        deactivate();
        Fx::press(this, [this] {
            if (onCurrentScreen(this))
                act();
        });
        return;
    }
    if (pressing)
        return;
    pressing = true;
    const auto end = [this] {
        // Cleared before act, so the action may press this button again.
        pressing = false;
        if (mayAct())
            act();
    };
    if (style == Press::Home)
        Fx::pressHome(this, end);
    else
        Fx::press(this, end);
}

void Btn::act()
{
    if (onAct)
        onAct();
}
