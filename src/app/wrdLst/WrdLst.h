#pragma once
#include "app/Scr.h"

namespace kit {
class Hdr;
}

namespace wrdLst {

class Bdy;
class Ftr;

// The key-word list: the key words on two pages of thirty buttons, labelled with their names
// in the interface language and in the order of those names. Opening it sorts the shared
// key-word table in place; a press opens the key-word screen for that word.
class WrdLst : public Scr {
    Q_OBJECT
public:
    static constexpr int BTNS_TTL = 30;
    WrdLst();
    void hardBck() override;
    // The word buttons show the current page again, and the page buttons follow it.
    void update(bool withBody = true) override;

    // Sorts the key-word table in place by the name of the interface language (field 0 in
    // Persian, field 1 in English), code unit by code unit.
    static void srt(const QString& lng);
    // The list that is the current screen, if it is.
    static WrdLst* current();

    kit::Hdr* hdr = nullptr;
    Bdy* bdy = nullptr;
    Ftr* ftr = nullptr;

protected:
    QList<Need> needs() override;
    void setData() override;
    QList<Prt*> parts() override;
};

}
