#pragma once
#include "app/Prt.h"
#include "app/shw/pgeMnu/selector/bBok/BBok.h"
#include "app/shw/pgeMnu/selector/bCpy/BCpy.h"
#include "app/shw/pgeMnu/selector/bNgt/BNgt.h"
#include "app/shw/pgeMnu/selector/bSav/BSav.h"
#include "app/shw/pgeMnu/selector/bSer/BSer.h"
#include "app/shw/pgeMnu/selector/bStn/BStn.h"
#include <optional>

namespace shw {
class PgeMnu;
}

namespace shw::pgemnu {

// The page menu's six items in two columns of three cells, and the highlight behind the
// item marked last.
class Selector : public Prt {
    Q_OBJECT
public:
    explicit Selector(PgeMnu* menu);
    // Highlight hidden, then each item.
    void init() override;
    void activate() override;
    void deactivate() override;
    // Marks the item of the id: the highlight shows and slides from where it stands to the
    // item's cell in 0.25 s, OK shows, and the id is kept as the menu's choice. An id of no
    // item changes nothing.
    void setSelection(const QString& itmNme);
    // The cell of an item, in the selector's coordinates.
    static std::optional<QPointF> cell(const QString& id);
    QList<Itm*> items() const { return {bSav, bCpy, bBok, bSer, bStn, bNgt}; }

    Clip* selBg = nullptr;
    BSav* bSav = nullptr;
    BCpy* bCpy = nullptr;
    BBok* bBok = nullptr;
    BSer* bSer = nullptr;
    BStn* bStn = nullptr;
    BNgt* bNgt = nullptr;

private:
    PgeMnu* mnu;
};

}
