#pragma once
#include "app/kit/Overlay.h"
#include "app/shw/txtCpy/bAr/BAr.h"
#include "app/shw/txtCpy/bCcl/BCcl.h"
#include "app/shw/txtCpy/bCpy/BCpy.h"
#include "app/shw/txtCpy/bFn/BFn.h"
#include "app/shw/txtCpy/bTr/BTr.h"
#include <optional>

class TextField;

namespace shw {

// The share dialog: the user ticks which parts of the verse on screen go into a text (its
// Arabic, the translation in the interface language, the translation's footnotes), then
// shares it or cancels. The choice is kept for the run in Stn's cpyTyp flags.
class TxtCpy : public kit::Overlay {
    Q_OBJECT
public:
    explicit TxtCpy(QGraphicsItem* parent = nullptr);

    // Closed, with its five buttons made buttons.
    void init() override;
    // Ticks from the choice; Share only while something is chosen.
    void update(bool withBody = true) override;
    // update, the title, then Cancel, Share and the three rows listen.
    void activate() override;
    void deactivate() override;
    // The back key presses Cancel, which closes the dialog at once.
    void back() override;

    TextField* ttl = nullptr;
    BAr* bAr = nullptr;
    BTr* bTr = nullptr;
    BFn* bFn = nullptr;
    BCpy* bCpy = nullptr;
    BCcl* bCcl = nullptr;

    // The text to share for the selected verse and the current choice.
    static QString shareText();
    // The reference that begins it: the chapter's name in the interface language, ":" and
    // the verse number.
    static QString reference(unsigned chp, unsigned ver);
    // The text from its parts: the reference, the verse's Arabic line and its entry in the
    // chapter file (the translation, a line break, a rule of underscores and the
    // footnotes). Each chosen part follows on a new line (CR LF): the Arabic line with a
    // space after it; the translation up to the line break before the rule; the footnotes
    // from the rule on, when the entry has them. A part that the data lacks (no such line or
    // entry) adds nothing.
    static QString compose(const QString& ref, const std::optional<QString>& arabic,
                           const std::optional<QString>& entry, bool ar, bool tr, bool fn);
};

}
