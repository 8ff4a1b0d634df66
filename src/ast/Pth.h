#pragma once
#include <QString>

class QGraphicsObject;
class Scr;

// The global roots: the app root, the night mask, the update-data folder, and the current
// screen, which is always the app root's third child.
class Pth {
public:
    static QGraphicsObject* app;
    static QGraphicsObject* msk;
    static inline const QString dta = QStringLiteral("ZB73/dta/");
    static Scr* thsPge();
};
