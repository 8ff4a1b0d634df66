#pragma once
#include "app/Scr.h"
#include "plat/TextInput.h"
#include <QPointer>

namespace kit {
class Hdr;
}

namespace nte {

class Ftr;

// The notepad: one free-text note typed into a text input of the system laid over the app,
// with buttons for its alignment, its text size and sharing. The note is written to its file
// whenever the screen goes (by back or to help) and when the app goes to the background.
class Nte : public Scr {
    Q_OBJECT
public:
    Nte();
    ~Nte() override;
    void hardBck() override;
    static Nte* current();

    kit::Hdr* hdr = nullptr;
    Ftr* ftr = nullptr;
    TextInput* field() const { return fld; }

    // The field's place in the app root's design space: 7.5% to 92.5% of the width, 14.5% to
    // 61.5% of the height.
    static QRectF fieldRect();
    // Lays the field over the window where the app root shows that rectangle.
    void placeField();
    // The field's text into the note, and the note into its file; a failed write is told by
    // a toast on the screen current once the move is done.
    static bool saveNote();

protected:
    void setData() override;
    QList<Prt*> parts() override;
    QList<Prt*> activeParts() override;
    void initialised() override;
    void closing() override;

private:
    void makeInputText();
    QPointer<TextInput> fld;
    QWidget* made = nullptr; // the field as StgTxt knows it, also once gone
};

}
