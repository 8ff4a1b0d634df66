#pragma once
#include "app/Scr.h"

namespace kit {
class Hdr;
}

namespace rutShw {

class Bdy;
class Ftr;

// The root screen: the root `serTxtRut` of `Sel` as the title, its count of occurrences on a
// board, and its word forms, of which a double tap searches one; Select searches them all, and
// in Persian the key-word button opens the root's key word when it has one.
class RutShw : public Scr {
    Q_OBJECT
public:
    static inline const QStringList CONTENT{QStringLiteral("sharh"), QStringLiteral("brdTotal")};
    RutShw();
    void hardBck() override;
    static RutShw* current();
    // The root-form results for one form, or for every form with the empty text.
    static void search(const QString& form);

    kit::Hdr* hdr = nullptr;
    Bdy* bdy = nullptr;
    Ftr* ftr = nullptr;

protected:
    QList<Need> needs() override;
    void setData() override;
    QList<Prt*> parts() override;
};

}
