#pragma once
#include "app/Btn.h"
#include <functional>

namespace kit {

// Back: the back move when its press ends (a screen may give it other work). Its looks: the
// round arrow of the lists and pads, the labelled button of the side screens, and the
// reader's arrow; the last two have one for each language.
class BBck : public Btn {
    Q_OBJECT
public:
    enum class Look { Arrow, Label, Reader };
    explicit BBck(Look look = Look::Arrow, QGraphicsItem* parent = nullptr);
    // Button mode, in the look of the interface language.
    void init() override;
    // A touch and the back key: `first`, and then the press unless it returned false.
    void doBtn() override;
    std::function<bool()> first;

private:
    Look look;
};

}
