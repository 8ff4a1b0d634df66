#pragma once
#include "app/abt/Panel.h"
#include <QDateTime>
#include <QPointer>

class CountdownTimer;
class CountdownEvent;
class TextField;

namespace abt {

class BLnk;

// The live-class panel: the next weekly class, counted down in days, hours, minutes and
// seconds, "live" while a class runs, and a button to the video channel. When the live-class
// notice holds a line in the interface language, the panel shows it instead and counts
// nothing. Its countdown lives only while the panel shows: hiding the panel, or the screen
// going, ends it.
class Tmr : public Panel {
    Q_OBJECT
public:
    explicit Tmr(QGraphicsItem* parent = nullptr);
    ~Tmr() override;
    void show();
    void hide();

    bool fstRun = false;
    bool clsLiv = false;
    QDateTime clsDte; // UTC
    QPointer<CountdownTimer> cntDwn;

    TextField *txtTtl1 = nullptr, *txtDet1 = nullptr, *txtTtl2 = nullptr, *txtDet2 = nullptr;
    TextField *txtDay = nullptr, *txtHur = nullptr, *txtMin = nullptr, *txtSec = nullptr;
    TextField *lblDay = nullptr, *lblHur = nullptr, *lblMin = nullptr, *lblSec = nullptr;
    QList<Clip*> boxes; // days, hours, minutes, seconds
    BLnk* bYt = nullptr;

    // The notice line of the interface language; empty when there is none.
    static QString notice();
    // Ends the countdown, if one runs.
    void stopCountdown();

private:
    void place();
    void setTexts();
    void setFonts();
    void tick(const CountdownEvent& e);
    void chkLiv();
};

}
