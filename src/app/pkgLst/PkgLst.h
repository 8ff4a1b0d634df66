#pragma once
#include "app/Scr.h"

class PagedList;
class YesNo;

namespace kit {
class Hdr;
class Notice;
}

namespace pkgLst {

class Ftr;
class Pkg;

// The saved-package list: the package folders of the audio store, ten rows a page, each with
// its chapter, name and kind and how complete it is. A selected row opens its files on the
// package screen; the footer adds (the download panel), deletes after a question, pages, and
// goes back. The list is read afresh at each arrival.
class PkgLst : public Scr {
    Q_OBJECT
public:
    PkgLst();
    ~PkgLst() override;
    void hardBck() override;
    void update(bool withBody = true) override;

    // The saved-package list that is the current screen, if it is.
    static PkgLst* current();

    // As a tap on a row of the current page (1 to 10) and its folder button.
    void tapRow(int row);
    void openRow(int row);
    // The package the delete question asks about; empty while it is not open.
    QString asked() const { return askedFor; }

    kit::Hdr* hdr = nullptr;
    PagedList* itm = nullptr;
    kit::Notice* bdyMsg = nullptr; // the empty-list notice
    Ftr* ftr = nullptr;
    YesNo* msg = nullptr; // the delete question
    Pkg* pkg = nullptr;

protected:
    QList<Need> needs() override;
    void setData() override;
    QList<Prt*> parts() override;
    void initialised() override;

private:
    void ask();
    QString askedFor;
};

}
