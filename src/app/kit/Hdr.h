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
// help button on the side where lines end (a header built without help has none).
class Hdr : public Prt {
    Q_OBJECT
public:
    explicit Hdr(QGraphicsItem* parent = nullptr, bool help = true);
    // The title's text and its English size and baseline shift; the Persian title is B Titr 55
    // raised by 18.
    void setTitle(const QString& text, unsigned enSize, int enShift);
    // The Persian title's size and baseline shift, for a header that differs from the rest.
    void setFaTitle(unsigned size, int shift);
    void init() override;
    void activate() override;
    void deactivate() override;

    TextField* ttl = nullptr;
    BHlp* bHlp = nullptr;

private:
    QString text;
    unsigned enSize = 55;
    int enShift = -3;
    unsigned faSize = 55;
    int faShift = 18;
};

}
