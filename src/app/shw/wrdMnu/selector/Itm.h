#pragma once
#include "app/kit/Item.h"

class TextField;

namespace shw {
class WrdMnu;
}

namespace shw::wrdmnu {

class Selector;

// An item of the word menu: one frame for each interface language ("fa", "en") with its
// label, and for the root and word items a text field showing the word's form. It goes to the
// frame of the interface language when initialised and, when its standard press ends, has
// the selector mark it.
class Itm : public kit::Item {
    Q_OBJECT
public:
    struct Label {
        QString fa;
        QString faNote; // in parentheses after the Persian label, or empty
        QString en;
    };
    // shows: the form of the word (a field of Ser) the item shows, or null for none.
    Itm(Selector* selector, const QString& id, const Label& label, const QString* shows = nullptr);
    // Button, the frame of the interface language, the text field's place.
    void init() override;
    // The word's form into the text field, then listening.
    void activate() override;

    TextField* tlfText = nullptr;

private:
    const QString* shows;
};

}
