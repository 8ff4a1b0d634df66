#pragma once
#include "app/kit/RangePad.h"

namespace pgeNum {

// The page pad: page 1 to 604 of the printed text, from the page table.
class PgeNum : public kit::RangePad {
    Q_OBJECT
public:
    static constexpr unsigned PGE_Ttl = 604;
    PgeNum();
    void addPgeNum(unsigned d) { add(d); }
    void resPgeNum() { reset(); }

protected:
    QList<Need> needs() override;
    bool lookUp(unsigned n, QString* first, QString* last) const override;
};

}
