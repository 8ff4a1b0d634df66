#pragma once
#include "app/kit/Overlay.h"
#include "app/shw/wrdMnu/bCcl/BCcl.h"
#include "app/shw/wrdMnu/bOk/BOk.h"
#include "app/shw/wrdMnu/selector/Selector.h"

class TextField;

namespace shw {

// The reader's word menu, opened by a double tap on a word of the Arabic verse text in the
// Persian interface. Its title is the tapped word as written, with its vowel signs; it offers
// three searches on that word: by its root, by its search form, and the smart search for
// similar verses. OK stops playback and opens the search chosen; Cancel or the back key
// closes the menu. The item chosen last is kept in the holder ::WrdMnu, a type apart from
// this overlay.
class WrdMnu : public kit::Overlay {
    Q_OBJECT
public:
    // The panel alone: its title, items and buttons are made when it first opens (build).
    explicit WrdMnu(QGraphicsItem* parent = nullptr);
    // Makes the title, the items and the buttons, once; initialised at once when the screen's
    // initialisation has come already.
    void build();

    // Once they are made: the title's font; OK and the highlight hidden; the items to the frame of the interface
    // language.
    void init() override;
    // OK and the highlight hidden; Cancel and OK take their labels and fonts; the root and
    // word items show the word's forms; all listen.
    void activate() override;
    void deactivate() override;
    // The back key presses Cancel.
    void back() override;

    // Takes the forms of word wrdNum of Ser from the lines of the verse on screen into Ser,
    // and shows the word as the title.
    void setData();

    // The three forms of the word at a position (from 1) in a verse's lines: the vowelled
    // word, its search form and its root. A position outside a line gives the empty text.
    struct Forms {
        QString ttl, wrd, rut;
        bool operator==(const Forms&) const = default;
    };
    static Forms forms(const QString& fulLine, const QString& serLine, const QString& rutLine, unsigned wrdNum);

    // The word menu of the current screen, when that is a reader.
    static WrdMnu* current();

    // Null until the menu first opens.
    TextField* ttl = nullptr;
    wrdmnu::Selector* selector = nullptr;
    wrdmnu::BOk* bOk = nullptr;
    wrdmnu::BCcl* bCcl = nullptr;

protected:
    // Only in the Persian interface: the English one has no word menu.
    bool mayOpen() const override;
    // Takes the word's forms. An opening comes only from hidden, so a double tap while open or
    // closing leaves the texts of the word it opened with.
    void opening() override { setData(); }

private:
    void initParts();
    bool screenInit = false;
};

}
