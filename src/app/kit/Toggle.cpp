#include "app/kit/Toggle.h"
#include "app/kit/ScrollTap.h"
#include "ast/Anm.h"
#include "ast/Lng.h"
#include "plat/TextField.h"
#include "plat/Tween.h"

namespace {
constexpr qreal TEXT_W = 200;
constexpr qreal LBL_W = 560;

TextField* text(QGraphicsItem* parent, qreal width)
{
    auto* t = new TextField(parent);
    t->setWordWrap(false);
    t->setAutoSize(TextField::AutoSize::Center);
    t->setWidth(width);
    t->setAcceptedMouseButtons(Qt::NoButton);
    return t;
}
}

Toggle::Toggle(Touch touch, qreal firstX, qreal secondX, QGraphicsItem* parent)
    : Prt(parent), how(touch), xFirst(firstX), xSecond(secondX)
{
    setArt(QStringLiteral("kit_toggle"));
    slider = new Clip(this);
    slider->setArt(QStringLiteral("kit_toggleSlider"));
    lbl = text(this, LBL_W);
    tlfTextR = text(this, TEXT_W);
    tlfTextL = text(this, TEXT_W);
    if (how == Touch::Tap)
        tapRule = new ScrollTap(this, [this] { flip(); });
    else
        connect(this, &Clip::down, this, [this] { flip(); });
    setFirst(true);
    layout(Lng::EN);
}

void Toggle::layout(const QString& lng)
{
    const Qt::LayoutDirection d = lng == Lng::FA ? Qt::RightToLeft : Qt::LeftToRight;
    for (TextField* t : {lbl, tlfTextR, tlfTextL})
        t->setDirection(d);
    tlfTextR->setX(xFirst - TEXT_W / 2);
    tlfTextL->setX(xSecond - TEXT_W / 2);
    lbl->setX((xFirst + xSecond) / 2 - LBL_W / 2);
}

void Toggle::setFirst(bool on)
{
    Tween::stopAllOf(slider);
    sliding = false;
    first = on;
    slider->setX(on ? xFirst : xSecond);
    listen();
}

void Toggle::slide()
{
    Tween::stopAllOf(slider);
    sliding = true;
    listen();
    Tween::play(Tween::to(slider, "x", first ? xFirst : xSecond, Anm::ms(1), QEasingCurve::OutQuad), slider, [this] {
        sliding = false;
        listen();
        if (onSlid)
            onSlid(first);
    });
}

void Toggle::flip()
{
    if (!active || sliding)
        return;
    first = !first;
    if (onChange)
        onChange(first);
    slide();
}

void Toggle::init() { listen(); }

void Toggle::activate()
{
    active = true;
    listen();
}

void Toggle::deactivate()
{
    active = false;
    listen();
}

void Toggle::listen() { setTouch(active && !sliding); }
