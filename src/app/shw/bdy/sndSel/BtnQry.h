#pragma once
#include "app/shw/bdy/sndSel/BtnKnd.h"
#include "ast/Snd.h"

namespace shw {

// The recitation's row; the reciter is the one chosen in the settings.
class BtnQry : public BtnKnd {
    Q_OBJECT
public:
    explicit BtnQry(QGraphicsItem* parent = nullptr) : BtnKnd(Snd::TYPE_QRY, parent) {}
};

}
