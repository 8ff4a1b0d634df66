#pragma once
#include "app/Prt.h"

class TextField;

namespace pkgLst {

// The download panel's progress: its label (set right to left in both languages) and a bar
// 362 units long at full.
class Loading : public Prt {
    Q_OBJECT
public:
    explicit Loading(QGraphicsItem* parent = nullptr);
    static constexpr qreal BAR_W = 362;
    // Percentage 0 and the empty bar.
    void init() override;
    // The connecting label, percentage 0, the empty bar, the font.
    void activate() override;
    void show();
    void hide();
    void setLbl(const QString& text);
    // The whole percentage of the fraction; the bar tweens to it over 0.66 s.
    void update(double fraction);
    int percent() const { return pct; }

    TextField* det = nullptr;
    Clip* bar = nullptr;

private:
    int pct = 0;
};

}
