#pragma once
#include "app/kit/PagedListRow.h"

class TextField;

namespace pkgShw {

// A row of the package screen: the verse (for a session file its place in the list) and the
// chapter's name with the verse or the session's verses.
class BItm : public PagedListRow {
    Q_OBJECT
public:
    explicit BItm(int number, QGraphicsItem* parent = nullptr);
    void fill(int index, const QString& lng) override;

    // The chapter and first verse a file name gives, 0 for a part that is not a number.
    static unsigned chapterOf(const QString& name);
    static unsigned verseOf(const QString& name);
    // The row's two texts for the file at that index of the package's list.
    static QString number(int index);
    static QString detail(int index, const QString& lng);

    TextField* txtVer = nullptr;
    TextField* txtDet = nullptr;
};

}
