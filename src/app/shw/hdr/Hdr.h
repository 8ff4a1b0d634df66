#pragma once
#include "Prt.h"

class Btn;
class TextField;

namespace shw {

// The reader's header: its title shows the chapter's name and the verse.
class Hdr : public Prt {
    Q_OBJECT
public:
    explicit Hdr(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;
    void update(bool withBody = true) override;
    void show();
    void hide();

    TextField* ttl = nullptr;
    // The title text: the chapter's name in the interface language, ":" and the verse.
    static QString title();
};

}
