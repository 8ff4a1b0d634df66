#pragma once
#include "app/Prt.h"

namespace kit {
class Board;
class LongText;
}

namespace rutShw {

// The root's count board and its word forms, in alternating colours.
class Bdy : public Prt {
    Q_OBJECT
public:
    explicit Bdy(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;
    // The form a double tap at the character picks in the forms text: the stretch between the
    // spaces around it, without line breaks; empty on a space or outside the text.
    static QString formAt(const QString& text, int i);
    // A double tap on the forms text at the character: the word under it is selected and its
    // form, when there is one, searched.
    void dblTapAt(int index);

    kit::LongText* sharh = nullptr;
    kit::Board* brdTotal = nullptr;
    static inline const QColor EVEN = QColor(0x99, 0x00, 0x00); // the second, fourth … form

private:
    bool listening = false;
};

}
