#pragma once
#include "app/shw/pgeMnu/MnuBtn.h"

namespace shw {

class TxtCpy;

// Share and Cancel: a labelled pill that acts at touch-down, with no press animation. It
// listens only while shown.
class CpyBtn : public MnuBtn {
    Q_OBJECT
public:
    // key: its label in the reader's table (under txtCpy).
    CpyBtn(TxtCpy* dialog, const QString& key);
    // Label and font in the interface language, then listening (while shown).
    void activate() override;
    void update(bool withBody = true) override { Q_UNUSED(withBody); }
    // Visible and listening, or invisible and deaf; nothing when already so.
    void show();
    void hide();

protected:
    TxtCpy* dlg;
};

}
