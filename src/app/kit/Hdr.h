#pragma once
#include "app/Btn.h"
#include "app/Prt.h"

class TextField;

namespace kit {

// The help button: after its press the help screen shows the current screen's page.
class BHlp : public Btn {
    Q_OBJECT
public:
    explicit BHlp(QGraphicsItem* parent = nullptr);

protected:
    void act() override;
};

// The header of the chapter list and of the number pads: the title, which fades in, and the
// help button on the side where lines end.
class Hdr : public Prt {
    Q_OBJECT
public:
    explicit Hdr(QGraphicsItem* parent = nullptr);
    // The title's text and its English size and baseline shift; the Persian title is B Titr 55
    // raised by 18.
    void setTitle(const QString& text, unsigned enSize, int enShift);
    void init() override;
    void activate() override;
    void deactivate() override;

    TextField* ttl = nullptr;
    BHlp* bHlp = nullptr;

private:
    QString text;
    unsigned enSize = 55;
    int enShift = -3;
};

}
