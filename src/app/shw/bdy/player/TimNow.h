#pragma once
#include "app/Prt.h"
#include <QString>
#include <optional>

class TextField;

namespace shw {

// The board's remaining time, "MM:SS" with no hours (100 minutes and 5 seconds read 100:05).
// It also runs the check that the native player plays: while that check is armed each refresh
// counts, and at the sixth refresh of this panel the label shown until then is judged once: a
// label still at "00:00" means the native player played nothing, and it is given up for the
// in-app one (the setting saved, the reader opened again, "Please try again" 1 s later);
// any other label disarms the check.
class TimNow : public Prt {
    Q_OBJECT
public:
    explicit TimNow(QGraphicsItem* parent = nullptr);
    static constexpr int JUDGED_AT = 6;
    static constexpr int TOAST_AFTER_MS = 1000;
    static inline const QString ZERO = QStringLiteral("00:00");

    // "00:00" and the font of the interface language.
    void init() override;
    // The check's count and judgement, then the remaining time of the verse held.
    void update(bool withBody = true) override;

    // The text for a duration and a position (ms); none when the remainder is negative, which
    // leaves the label as it was. An undefined remainder counts as 0.
    static std::optional<QString> text(double durationMs, double positionMs);

    TextField* lbl;
    int cntr = 0; // refreshes counted while the check was armed; never reset

private:
    void judge(const QString& shown);
    static void giveUp();
};

}
