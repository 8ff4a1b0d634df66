/*
 * Paints one grey rectangle over the stage in difference mode and fades it in or out over a
 * second, with visibility deciding which way toggle() goes.
 */
#include "app/_maskInv/MaskInv.h"
#include "ast/Pth.h"
#include "plat/Stage.h"
#include "plat/Tween.h"
#include <QPainter>

MaskInv::MaskInv(QGraphicsItem* parent) : Clip(parent)
{
    setBox(QRectF(0, 0, Stage::W, Stage::H));
}

void MaskInv::init()
{
    Pth::msk = this;
    setVisible(false);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptTouchEvents(false);
    isOn = false;
}

void MaskInv::toggle()
{
    if (isVisible())
        hideMask();
    else
        showMask();
}

void MaskInv::showMask()
{
    // The whole stage, whatever size the app root has.
    setPos(0, 0);
    setBox(QRectF(0, 0, Stage::W, Stage::H));
    Tween::stopAllOf(this);
    setOpacity(0);
    setVisible(true);
    Tween::play(Tween::to(this, "alpha", 1.0, 1000), this);
    isOn = true;
}

void MaskInv::hideMask()
{
    // The flag falls at once, while the layer stays visible until its fade has ended.
    isOn = false;
    Tween::stopAllOf(this);
    setOpacity(1);
    Tween::play(Tween::to(this, "alpha", 0.0, 1000), this, [this] { setVisible(false); });
}

void MaskInv::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Difference leaves the distance between the two colours: with 0xE6 (230), white 255 becomes
    // 25 and black 0 becomes 230.
    p->setCompositionMode(QPainter::CompositionMode_Difference);
    p->fillRect(box(), QColor(0xE6, 0xE6, 0xE6));
}
