#pragma once
#include "plat/Clip.h"

class TextField;

namespace kit {

// The notice an empty list shows in its place: a title and a text from its screen's text
// table (`bdy` / `msg` / `ttl` and `det`), set in the interface language each time it comes.
// It grows in and shrinks away over the standard time, and takes no touches.
class Notice : public Clip {
    Q_OBJECT
public:
    explicit Notice(QGraphicsItem* parent = nullptr);
    // The text's colour and its size in the English interface.
    void setDetail(const QString& colour, unsigned enSize);
    // The text stands 16 units under the title, whatever the title's height.
    void setUnder(bool on) { under = on; }
    // Shows or hides it; nothing when it is shown (or hidden) already.
    void showIf(bool on);
    bool shown() const { return on; }

    TextField* ttl = nullptr;
    TextField* det = nullptr;

private:
    void setTexts();
    QString detColour;
    unsigned detSizeEn = 40;
    bool under = false;
    bool on = false;
};

}
