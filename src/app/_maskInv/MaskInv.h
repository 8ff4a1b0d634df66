#pragma once
#include "plat/Clip.h"

// The night mask: a layer over the whole stage that turns the display dark by inverting what
// lies beneath it. It never takes touches.
class MaskInv : public Clip {
    Q_OBJECT
public:
    explicit MaskInv(QGraphicsItem* parent = nullptr);
    static inline bool isOn = false;
    static void reset() { isOn = false; } // the start value (tests)
    void init();
    void toggle();
    void paint(QPainter* p, const QStyleOptionGraphicsItem* o, QWidget* w) override;

private:
    void showMask();
    void hideMask();
};
