#pragma once
#include "app/kit/Pad.h"

namespace kit {

namespace pad {
class Brd;
}

// The juz and page pads: the number of a juz or a page of the printed text, from 1 to the
// pad's bound; the boards show where it begins and ends, and Select opens the reader at its
// first verse. The boards, the clear key and Select follow the entry at the touch of a key.
class RangePad : public Pad {
    Q_OBJECT
public:
    // The entry, its first and last verse ("chapter:verse") in the shared selection.
    RangePad(unsigned bound, unsigned& entry, QString& az, QString& ta);
    pad::Brd* brdNum = nullptr;
    pad::Brd* brdAz = nullptr;
    pad::Brd* brdTa = nullptr;

    // The digit rule: the number grows by the digit while it stays within the bound and the
    // index table knows it; otherwise the entry is cleared.
    void add(unsigned d);
    // Clears the entry: boards, clear key and Select hide.
    void reset();
    // Writes the boards' values (of the boards that show).
    void update(bool withBody = true) override;

    unsigned entry() const override { return num; }
    void digit(unsigned d) override { add(d); }
    void clear() override { reset(); }
    bool selectTouched() override;
    void select() override;

protected:
    // The first and last verse of number n from the index table; false when it has none.
    virtual bool lookUp(unsigned n, QString* first, QString* last) const = 0;
    void opening() override;
    void setData() override;
    void makeBoards(const QString& numName, const QString& azName, const QString& taName);

private:
    const unsigned bound;
    unsigned& num;
    QString& az;
    QString& ta;
};

}
