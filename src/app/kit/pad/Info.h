#pragma once
#include "app/Prt.h"
#include <QList>

namespace kit::pad {

class Brd;

// The boards of a pad, in the order of reading.
class Info : public Prt {
    Q_OBJECT
public:
    explicit Info(QGraphicsItem* parent = nullptr) : Prt(parent) {}
    QList<Brd*> brds;
};

}
