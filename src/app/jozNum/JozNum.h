#pragma once
#include "app/kit/RangePad.h"

namespace jozNum {

// The juz pad: juz 1 to 30, from the juz table.
class JozNum : public kit::RangePad {
    Q_OBJECT
public:
    static constexpr unsigned JOZ_Ttl = 30;
    JozNum();
    void addJozNum(unsigned d) { add(d); }
    void resJozNum() { reset(); }

protected:
    QList<Need> needs() override;
    bool lookUp(unsigned n, QString* first, QString* last) const override;
};

}
