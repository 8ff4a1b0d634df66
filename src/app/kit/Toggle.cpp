#include "app/kit/Toggle.h"
#include "app/kit/FitText.h"
#include "app/kit/ScrollTap.h"
#include "ast/Anm.h"
#include "ast/Lng.h"
#include "plat/TextField.h"
#include "plat/Tween.h"
#include <algorithm>
#include <cmath>

namespace {
constexpr qreal TEXT_W = 200;
constexpr qreal LBL_W = 560;
// The slider's width, the clear space an option keeps inside it and from the other option,
// and the caption's gap above the toggle's top edge.
constexpr qreal SLIDER_W = 204, SLIDER_H = 61, INSIDE = 11, APART = 14, CAPTION_GAP = 8, TOP = -37;

QRectF ink(const TextField* t)
{
    QRectF r;
    for (int l = 0; l < t->lineCount(); ++l)
        for (const QRectF& b : t->glyphBoxes(l))
            r |= t->mapRectToParent(b);
    return r;
}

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
    const qreal w = room();
    for (TextField* t : {tlfTextR, tlfTextL})
        t->setWidth(w);
    tlfTextR->setX(xFirst - w / 2);
    tlfTextL->setX(xSecond - w / 2);
    lbl->setX((xFirst + xSecond) / 2 - LBL_W / 2);
}

qreal Toggle::room() const
{
    // Inside its own slider place, clear of the other place's slider and of the other option.
    const qreal apart = std::abs(xSecond - xFirst);
    return 2 * std::min({SLIDER_W / 2 - INSIDE, apart - SLIDER_W / 2 - APART / 2, (apart - APART) / 2});
}

void Toggle::place()
{
    // One baseline for both, so the glyphs of the two together must fit the slider's height.
    // One size and one line for both, on the toggle's middle.
    kit::FitText::fitAll({tlfTextR, tlfTextL}, 0, 0, room(), SLIDER_H - 2 * INSIDE);
    const QRectF cap = ink(lbl);
    if (!cap.isEmpty())
        lbl->setY(lbl->y() + TOP - CAPTION_GAP - cap.bottom());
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
