#pragma once
#include "Scr.h"
#include <QList>

class Btn;
class Clip;
class TextField;

namespace hme {

// Home until its own menu is built: a button for each screen home opens, the news badge, the
// bookmark shortcut and the exit notice.
class Hme : public Scr {
    Q_OBJECT
public:
    Hme();
    void hardBck() override;
    void updateNews() override;
    bool exitShowing() const { return exitOn; }

    QList<Btn*> btns;
    Btn* bNws = nullptr;
    Btn* bBokMnu = nullptr;
    Clip* exitNote = nullptr;
    TextField* ttl = nullptr;
    QList<TextField*> lbls;
    TextField* exitLbl = nullptr;
    static const QStringList& targets();

protected:
    void opening() override;
    QList<Need> needs() override;
    void setData() override;
    QList<Prt*> parts() override;
    void activated() override;

private:
    bool exitOn = false;
};

}
