#pragma once
#include "app/Scr.h"
#include <QStringList>

namespace kit {
class BBck;
class Ftr;
class Hdr;
}

namespace abt {

class Mnu;
class Tmr;
class Vlt;

// The About screen: a menu of four (the product panel, the live-class panel, tell friends
// and contact). A panel takes the menu's place; back closes it and brings the menu back, and
// back from the menu leads home. Each opening starts the live-class notice fetch (once a run).
class Abt : public Scr {
    Q_OBJECT
public:
    Abt();
    void hardBck() override;

    enum Which { Product, Live };
    // Hides the menu and shows the panel.
    void openPanel(Which p);

    static const QStringList BTNS;
    // The About screen that is the current screen, if it is.
    static Abt* current();

    kit::Hdr* hdr = nullptr;
    abt::Mnu* mnu = nullptr;
    abt::Vlt* vlt = nullptr;
    abt::Tmr* tmr = nullptr;
    kit::Ftr* ftr = nullptr;
    // Back: at the touch-down it closes a panel that shows and brings the menu back; with the
    // menu showing it presses and then leads home.
    kit::BBck* bBck = nullptr;

protected:
    void setData() override;
    QList<Prt*> parts() override;
    void closing() override;
};

}
