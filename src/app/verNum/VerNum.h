#pragma once
#include "app/kit/Pad.h"
#include "app/kit/pad/Brd.h"

namespace verNum {

class BrdVerNum : public kit::pad::Brd {
    Q_OBJECT
public:
    explicit BrdVerNum(QGraphicsItem* parent = nullptr) : Brd(QStringLiteral("brdVerNum"), true, 275, parent) {}
};

class BrdVerTtl : public kit::pad::Brd {
    Q_OBJECT
public:
    explicit BrdVerTtl(QGraphicsItem* parent = nullptr) : Brd(QStringLiteral("brdVerTtl"), false, 275, parent) {}
};

// The verse pad: the verse number in the chosen chapter. A digit that would take the number
// past the chapter's verse count clears it; the boards, the clear key and Select follow the
// entry when the key's press has ended, and Select opens the reader at the chapter and verse.
class VerNum : public kit::Pad {
    Q_OBJECT
public:
    VerNum();
    BrdVerNum* brdVerNum = nullptr;
    BrdVerTtl* brdVerTtl = nullptr;

    // Takes the digit: the number grows by it while it stays within the chapter's verse
    // count; otherwise the entry is cleared.
    void addVerNum(unsigned d);
    // The number board, the clear key and Select in line with the entry.
    void update(bool withBody = true) override;

    unsigned entry() const override;
    void digit(unsigned d) override { addVerNum(d); }
    void keyDone() override { update(); }
    void clear() override;
    void select() override;

protected:
    void opening() override;
    void setData() override;
};

}
