#pragma once
#include "app/Prt.h"

namespace abt {

// A part of the About screen's body that fades in and out: it counts as shown (visible) from
// the start of its fade-in to the end of its fade-out, and takes no touches while hidden.
class Panel : public Prt {
    Q_OBJECT
public:
    explicit Panel(QGraphicsItem* parent = nullptr);
    bool shown() const { return isVisible(); }
    // Visible at opacity 0, then to 1 over 0.5 s.
    void fadeIn();
    // From opacity 1 to 0 over 0.5 s, then hidden; a fade-out that runs starts again.
    void fadeOut();
    // Hidden at once.
    void hideNow();
};

}
