#pragma once
#include "app/Scr.h"

namespace kit {
class Hdr;
}

namespace wrdShw {

class Bdy;
class Ftr;

// The key-word screen: the key word at position `wrdNum` of `Sel` in the key-word table's
// current order, with its root, count, related word and sample verse on four boards, its
// commentary, and a footer to go back, home, share the commentary or open the sample verse.
// The screen that opens it has loaded the table.
class WrdShw : public Scr {
    Q_OBJECT
public:
    static inline const QStringList CONTENT{QStringLiteral("sharh"), QStringLiteral("brdRoot"),
                                            QStringLiteral("brdTotal"), QStringLiteral("brdSimilar"),
                                            QStringLiteral("brdVerse")};
    WrdShw();
    void hardBck() override;
    // The title, "\r\n\n" and the commentary: what Share hands on.
    QString shareText() const;
    // Shares the commentary, or copies it with a notice where there is no share service.
    void share();
    static WrdShw* current();

    kit::Hdr* hdr = nullptr;
    Bdy* bdy = nullptr;
    Ftr* ftr = nullptr;

protected:
    void setData() override;
    QList<Prt*> parts() override;
};

}
