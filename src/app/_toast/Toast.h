#pragma once
#include "plat/Clip.h"
#include <QPointer>

class TextField;

// The app-wide timed message: made new for each message, it fades in near the bottom of the
// screen it is shown on, stays, fades out and removes itself.
class Toast : public Clip {
    Q_OBJECT
public:
    Toast();
    void show(QGraphicsItem* screen, const QString& text, double hold = 2.5);
    TextField* field(const QString& lng) const;
    double hold() const { return holdS; }

private:
    TextField* fa = nullptr;
    TextField* en = nullptr;
    double holdS = 2.5;
};
