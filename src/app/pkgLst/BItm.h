#pragma once
#include "app/kit/PagedListRow.h"

class Btn;
class Pop;
class TextField;

namespace pkgLst {

// A row of the saved-package list: the chapter, its name with the package kind, how complete
// the folder is, and the folder button that shows on the selected row.
class BItm : public PagedListRow {
    Q_OBJECT
public:
    explicit BItm(int number, QGraphicsItem* parent = nullptr);
    void fill(int index, const QString& lng) override;
    void activate() override;
    void deactivate() override;
    // The folder button shows with the selection.
    void showOpen(bool on);

    // The texts of the folder at that index in the interface language.
    static QString detail(int index);
    static QString count(int index);

    TextField* txtChp = nullptr;
    TextField* txtDet = nullptr;
    TextField* txtCnt = nullptr;
    Btn* bOpn = nullptr;

private:
    Pop* popOpn = nullptr;
    bool active = false;
};

}
