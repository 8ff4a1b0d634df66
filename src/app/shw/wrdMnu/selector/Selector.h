#pragma once
#include "app/Prt.h"
#include "app/shw/wrdMnu/selector/bInt/BInt.h"
#include "app/shw/wrdMnu/selector/bRut/BRut.h"
#include "app/shw/wrdMnu/selector/bWrd/BWrd.h"
#include <optional>

namespace shw {
class WrdMnu;
}

namespace shw::wrdmnu {

// The word menu's three searches, top to bottom root, word and smart search, and the
// highlight behind the one chosen last.
class Selector : public Prt {
    Q_OBJECT
public:
    explicit Selector(WrdMnu* menu);
    // Each item to the frame of the interface language; the highlight hidden.
    void init() override;
    void activate() override;
    void deactivate() override;
    // Chooses the item of the id: the highlight shows where it was last left and slides to
    // the item in 0.25 s, OK shows, and the id is kept as the menu's choice. An id of no item
    // changes nothing.
    void setSelection(const QString& itmNme);
    // The highlight's place for an item, in the selector's coordinates.
    static std::optional<QPointF> place(const QString& id);
    QList<Itm*> items() const { return {bRut, bWrd, bInt}; }

    Clip* selBg = nullptr;
    BRut* bRut = nullptr;
    BWrd* bWrd = nullptr;
    BInt* bInt = nullptr;

private:
    WrdMnu* mnu;
};

}
