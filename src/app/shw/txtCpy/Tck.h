#pragma once
#include "app/Btn.h"

class TextField;

namespace shw {

class TxtCpy;

// A toggle row of the share dialog: a label, a tick box and the tick over it, shown while
// the row's choice is on. A touch-down flips the choice at once and flashes the row.
class Tck : public Btn {
    Q_OBJECT
public:
    // key: the row's text in the reader's table (under txtCpy); flag: the choice it flips.
    Tck(TxtCpy* dialog, const QString& key, bool* flag);
    // Button, label, font, and the places of label and box for the interface language.
    void init() override;
    bool isOn() const { return *flg; }

    TextField* tlfTtl = nullptr;
    Clip* tickBg = nullptr;
    Clip* tick = nullptr;

protected:
    // Flips the choice; doBtn does it as a touch would.
    void act() override;

private:
    TxtCpy* dlg;
    QString key;
    bool* flg;
};

}
