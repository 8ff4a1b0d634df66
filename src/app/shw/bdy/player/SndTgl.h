#pragma once
#include "app/Prt.h"
#include <QString>

class TextField;

namespace shw {

// A quick audio-kind toggle of the board: it shows the short label of the kind a touch
// switches to. The touch sets the kind at once and starts the press tint; when the tint ends,
// 0.75 s later, the verse on screen is paused and loaded again in that kind. Touches during a
// tint are not blocked: each has its own tint and its own reload.
class SndTgl : public Prt {
    Q_OBJECT
public:
    explicit SndTgl(QGraphicsItem* parent = nullptr);
    static constexpr int ACT_MS = 750;
    // The label and its font for the kind chosen now.
    void init() override;
    void update(bool withBody = true) override;
    void activate() override { setTouch(true); }
    void deactivate() override { setTouch(false); }
    // The kind a touch sets while the given kind is chosen.
    virtual QString target(const QString& chosen) const = 0;
    // The element of the reader's text table (sndSel/short) that names a kind.
    static QString element(const QString& kind);

    TextField* lbl;

private:
    void touched();
};

}
