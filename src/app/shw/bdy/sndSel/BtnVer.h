#pragma once
#include "app/shw/bdy/sndSel/BtnKnd.h"
#include "ast/Snd.h"

namespace shw {

// The middle row, kind "Ver": the summary commentary, or in the English interface the English
// reading for a chapter that has one. It sets its texts again each time the selector opens,
// since the reader may have moved into another chapter.
class BtnVer : public BtnKnd {
    Q_OBJECT
public:
    explicit BtnVer(QGraphicsItem* parent = nullptr) : BtnKnd(Snd::TYPE_VER, parent) {}
    void activate() override;

protected:
    void setTexts() override;
};

}
