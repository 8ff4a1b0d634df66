#pragma once
#include "app/kit/PagedListRow.h"

class Btn;
class TextField;

namespace favLst {

// A favourites row: its place in the whole list, the chapter's name with the verse, and, while
// selected, a delete button of its own.
class BItm : public PagedListRow {
    Q_OBJECT
public:
    explicit BItm(int number, QGraphicsItem* parent = nullptr);
    void fill(int index, const QString& lng) override;
    // Shows or hides the delete button with the selection look.
    void showDel(bool on);
    // The chapter and verse of an entry "c:v"; 0 for what is not a number.
    static QPair<unsigned, unsigned> split(const QString& entry);
    // "Name: v" for an entry, the chapter's name in the language given.
    static QString label(const QString& entry, const QString& lng);
    unsigned chp = 0, ver = 0;
    TextField* txtTyp = nullptr;
    TextField* txtDet = nullptr;
    Btn* bDel = nullptr;
};

}
