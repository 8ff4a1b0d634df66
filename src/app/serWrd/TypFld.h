#pragma once
#include "app/Prt.h"
#include <functional>

class Btn;
class Pop;
class TextField;

namespace serWrd {

// A query field of the search entry screen: a text box showing its caption when empty and
// not typed into, the typed text otherwise, with the caret while its typing mode is on; and
// a tick button, shown while the text is a usable query, that opens the field's search.
class TypFld : public Prt {
    Q_OBJECT
public:
    struct Def {
        QString mode;          // the typing mode of the field
        QString name, desc;    // the caption
        QString text;          // the text it starts with
        std::function<void(const QString&)> keep;      // where each edit keeps it for the run
        bool capped;           // 25 characters at most
        bool english;
        std::function<bool(const QString&)> qualifies; // the tick's rule
        std::function<void(const QString&)> start;     // the query handed on and the reset
        QString target;                                // the screen the tick opens
    };
    static constexpr int CAP = 25;
    // The tick's rule of the text fields: two characters at least, and not a lone boundary.
    static bool usable(const QString& t);

    TypFld(const Def& def, QGraphicsItem* parent = nullptr);
    void init() override;
    void update(bool withBody = true) override;
    void activate() override;
    void deactivate() override;

    // Edits; each returns the field's new text.
    QString addLtr(const QString& s);
    QString remLtr();
    void setText(const QString& s);
    QString text() const { return txt; }

    Def d;
    Clip* bTyp = nullptr; // the text box, touched to type
    TextField* tlfDef = nullptr;
    TextField* tlfTxt = nullptr;
    Clip* marker = nullptr;
    Btn* bTik = nullptr;
    // A touch on the text box.
    std::function<void(TypFld*)> onTouch;

private:
    QString txt;
    Pop* popTik = nullptr;
    bool tikOn = false;
};

}
