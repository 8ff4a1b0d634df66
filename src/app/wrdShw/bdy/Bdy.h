#pragma once
#include "app/Prt.h"

namespace kit {
class Board;
class LongText;
}

namespace wrdShw {

// The key word's four boards (root, count, related word, sample verse) and its commentary,
// which a double tap shares.
class Bdy : public Prt {
    Q_OBJECT
public:
    explicit Bdy(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;

    kit::LongText* sharh = nullptr;
    kit::Board* brdRoot = nullptr;
    kit::Board* brdTotal = nullptr;
    kit::Board* brdSimilar = nullptr;
    kit::Board* brdVerse = nullptr;

private:
    bool listening = false;
};

}
