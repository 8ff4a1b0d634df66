#pragma once
#include "plat/Clip.h"

namespace shw {

// The progress slider: a fill inside the bar whose width shows how much of the verse has
// played. Its opacity is its state: 1 running, 0.5 dimmed. Until the audio engine reports
// positions the fill keeps the width 0 it starts with.
class Sld : public Clip {
    Q_OBJECT
public:
    explicit Sld(QGraphicsItem* parent = nullptr);
    static constexpr unsigned WID = 430;
    void show();
    void hide();
};

}
