#pragma once
#include <QtGlobal>

class QGraphicsItem;
class TextField;

namespace kit {

// A label of one line in a box of a fixed size, that taps go through.
class Label {
public:
    static TextField* make(QGraphicsItem* parent, qreal width, qreal height);
};

} // namespace kit
