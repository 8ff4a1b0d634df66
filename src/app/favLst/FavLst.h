#pragma once
#include "app/Scr.h"

class Btn;
class PagedList;
class YesNo;

namespace kit {
class Hdr;
class Notice;
}

namespace favLst {

class BItm;
class Ftr;

// The favourites: the verses marked in the reader, ten a page in the order marked. A touch
// on a row selects it; the selected row's own delete button removes it at once; the footer
// opens the selected verse, deletes all behind a question, and pages.
class FavLst : public Scr {
    Q_OBJECT
public:
    FavLst();
    void hardBck() override;
    void update(bool withBody = true) override;
    static FavLst* current();

    // The kept page and selection made fit for the list as it is now (also a list read from
    // an empty file, which holds one empty entry, made empty).
    static void fitData();
    BItm* row(int number) const;
    // The selected entry out of the list and into the file; false (and a toast) when the file
    // could not be written, the list in memory then keeping every other entry.
    bool delSelected();
    void delAll();

    kit::Hdr* hdr = nullptr;
    PagedList* itm = nullptr;
    kit::Notice* bdyMsg = nullptr; // the empty-list notice
    Ftr* ftr = nullptr;
    YesNo* msg = nullptr; // the delete-all question

protected:
    QList<Need> needs() override;
    void setData() override;
    QList<Prt*> parts() override;
    void initialised() override;

private:
    void saveFailed();
};

}
