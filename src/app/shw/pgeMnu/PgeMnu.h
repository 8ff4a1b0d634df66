#pragma once
#include "app/kit/Overlay.h"
#include "app/shw/pgeMnu/bCcl/BCcl.h"
#include "app/shw/pgeMnu/bOk/BOk.h"
#include "app/shw/pgeMnu/selector/Selector.h"

class TextField;

namespace shw {

// The reader's page menu: six actions on the verse and chapter on screen (save the chapter's
// audio, share, bookmark, search, settings, night display). The user taps an item, which is
// highlighted and described in the title, and confirms with OK; Cancel or the back key closes
// the menu without acting. The night item switches the night mask at the tap itself.
// The item chosen last is kept in the holder ::PgeMnu, a type apart from this overlay.
class PgeMnu : public kit::Overlay {
    Q_OBJECT
public:
    // The panel alone: its title, items and buttons are made when it first opens (build).
    explicit PgeMnu(QGraphicsItem* parent = nullptr);
    // Makes the title, the items and the buttons, once; initialised at once when the screen's
    // initialisation has come already.
    void build();

    // The prompt and its font, then Cancel, OK and the selector (once they are made).
    void init() override;
    // The prompt; the highlight and OK hidden.
    void update(bool withBody = true) override;
    // update, then Cancel, OK and the items listen (the night item set from the mask).
    void activate() override;
    void deactivate() override;
    // The back key presses Cancel.
    void back() override;
    // The title: the text of the key under pgeMnu in the reader's table.
    void setTitle(const QString& key);

    // The page menu of the current screen, when that is a reader.
    static PgeMnu* current();

    // Null until the menu first opens.
    TextField* ttl = nullptr;
    pgemnu::BCcl* bCcl = nullptr;
    pgemnu::BOk* bOk = nullptr;
    pgemnu::Selector* selector = nullptr;

protected:
    void opening() override { build(); }

private:
    void initParts();
    bool screenInit = false;
};

}
