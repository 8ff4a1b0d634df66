#pragma once
#include "app/Scr.h"
#include <QStringList>

class IOSScrollArea;

namespace kit {
class BBck;
class Ftr;
class Hdr;
}

namespace stn {

class Bdy;

// The settings screen: the reciter, repeats and stop timer, continuous play, sleep, the
// player and the app's size, in a scrolling body. Every change lives in the holders at once;
// back writes the settings file, help writes nothing.
class Stn : public Scr {
    Q_OBJECT
public:
    // The toggles, in the order the body walks them.
    static inline const QStringList BTNS{QStringLiteral("bPlyCon"), QStringLiteral("bSleep"),
                                         QStringLiteral("bPlayer"), QStringLiteral("bSize")};
    Stn();
    void hardBck() override;
    static Stn* current();
    // Writes the settings and goes back; a failed write is told on the screen that comes.
    void back();

    kit::Hdr* hdr = nullptr;
    Bdy* bdy = nullptr;
    kit::Ftr* ftr = nullptr;
    kit::BBck* bBck = nullptr;
    IOSScrollArea* scroller = nullptr;

protected:
    QList<Need> needs() override;
    void setData() override;
    QList<Prt*> parts() override;
    void activated() override;
    void closing() override;
};

}
