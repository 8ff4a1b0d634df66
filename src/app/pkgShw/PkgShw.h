#pragma once
#include "app/Scr.h"

class Btn;
class Clip;
class PagedList;
class YesNo;

namespace kit {
class Hdr;
}

namespace pkgShw {

class Ftr;
class Player;

// The package screen: the audio files of one saved package, ten rows a page. A chosen file
// plays in the small player over its row, and can be deleted after a question, opened in the
// reader at its verse, or shared.
class PkgShw : public Scr {
    Q_OBJECT
public:
    PkgShw();
    ~PkgShw() override;
    void hardBck() override;
    void update(bool withBody = true) override;
    static PkgShw* current();

    // As the selector's touch: the chosen file plays.
    void startPlay();
    // The file the delete question asks about; empty while it is not open.
    QString asked() const { return askedFor; }
    // The chosen file's full path.
    static QString chosenPath();

    kit::Hdr* hdr = nullptr;
    PagedList* itm = nullptr;
    Clip* selector = nullptr;
    Clip* selPly = nullptr;
    Player* player = nullptr;
    Ftr* ftr = nullptr;
    YesNo* msg = nullptr;

protected:
    QList<Need> needs() override;
    void setData() override;
    QList<Prt*> parts() override;
    void closing() override;

private:
    void othersOn(bool on);
    void showSelector(bool on);
    void failed(const QString& why);
    void ask();
    void select();
    void share();
    QString askedFor;
};

}
