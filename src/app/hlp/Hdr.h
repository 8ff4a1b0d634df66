#pragma once
#include "app/Prt.h"

class TextField;

namespace hlp {

// The help screen's header: its title, which fades in each time the screen opens. The help
// screen has no help button.
class Hdr : public Prt {
    Q_OBJECT
public:
    explicit Hdr(QGraphicsItem* parent = nullptr);
    void setTitle(const QString& text);
    void init() override;
    TextField* ttl = nullptr;

private:
    QString text;
};

}
