#pragma once
#include "app/Btn.h"
#include <QColor>

class Pop;

namespace kit {

// A button that comes and goes (Pop): it grows in and, with a flash colour, flashes; it
// shrinks away. It listens only while shown and while its owner has it listening.
class PopBtn : public Btn {
    Q_OBJECT
public:
    PopBtn(const QString& art, int growMs, int shrinkMs, int waitMs = 0, const QColor& flash = QColor(),
           QGraphicsItem* parent = nullptr);
    // Shows or hides it; it listens when shown and live.
    void showIf(bool on, bool live);
    Pop* pop = nullptr;
};

}
