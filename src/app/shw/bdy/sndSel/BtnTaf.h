/*
 * Binds BtnKnd to Snd::TYPE_TAF; layout, texts and touch handling are inherited unchanged.
 */
#pragma once
#include "app/shw/bdy/sndSel/BtnKnd.h"
#include "ast/Snd.h"

namespace shw {

// The complete commentary's row.
class BtnTaf : public BtnKnd {
    Q_OBJECT
public:
    explicit BtnTaf(QGraphicsItem* parent = nullptr) : BtnKnd(Snd::TYPE_TAF, parent) {}
};

}
