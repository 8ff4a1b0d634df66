#pragma once
#include "app/Scr.h"

class Btn;
class TextField;

namespace kit {
class BBck;
class Ftr;
}

namespace serWrd {

class Kbd;
class TypFld;

// The search entry screen: the Arabic text, Persian translation and root fields and the
// examples panel in the Persian interface, the English translation field in the English one;
// a touch on a field types into it on the app's own keyboard, and its tick opens the search.
class SerWrd : public Scr {
    Q_OBJECT
public:
    SerWrd();
    void hardBck() override;
    // A desktop keyboard types into the field being typed into as the field's own keyboard
    // does: a letter or mark through the key it stands for, Backspace as the keyboard's
    // backspace, Enter as the field's tick.
    bool typeKey(int key, const QString& text) override;
    void update(bool withBody = true) override;

    TextField* ttl = nullptr;
    Btn* bHlp = nullptr;
    kit::Ftr* ftr = nullptr;
    kit::BBck* bBck = nullptr;
    TypFld* typAr = nullptr;
    TypFld* typFa = nullptr;
    TypFld* typRt = nullptr;
    TypFld* typEn = nullptr;
    TextField* example = nullptr;
    Kbd* kbd = nullptr;
    Kbd* kbdEn = nullptr;
    // The fields of the interface language.
    QList<TypFld*> fields() const;
    TypFld* fieldOf(const QString& mode) const;

    static SerWrd* current();

protected:
    QList<Need> needs() override;
    void setData() override;
    QList<Prt*> parts() override;
    void initialised() override;
    void activated() override;
    void closing() override;

private:
    void touched(TypFld* f);
    void closeKeyboard();
    void fillExample();
};

}
