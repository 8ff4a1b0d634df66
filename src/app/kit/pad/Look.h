#pragma once
#include <QtGlobal>

class QGraphicsItem;
class TextField;

// What the parts of the number pads share of their looks.
namespace kit::pad {

constexpr qreal LABEL_H = 120; // a key's label box

// The Persian interface.
bool fa();
// The label drops 48 units into its place at y while it fades in.
void dropIn(TextField* t, qreal y, int ms);

}
