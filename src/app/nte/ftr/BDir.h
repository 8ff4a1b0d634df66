#pragma once
#include "app/Btn.h"

class TextInput;

namespace nte {

// The alignment button: at the touch-down the alignment moves on (right, left, centre, right
// again); the field takes it when the press ends.
class BDir : public Btn {
    Q_OBJECT
public:
    explicit BDir(QGraphicsItem* parent = nullptr);
    void init() override;
    static QString next(const QString& dir);
    // The icon of an alignment: "rtl", "ltr" or "cen".
    static QString icon(const QString& dir);
    TextInput* field = nullptr;

protected:
    void touched(QPointF scenePos) override;
    void act() override;
};

}
