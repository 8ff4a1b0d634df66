#pragma once
#include "app/Prt.h"

class Stepper;
class Toggle;

namespace stn {

// The settings' body: the reciter, repeat and stop-timer selectors, then the four toggles.
// Every change goes to the holders at once.
class Bdy : public Prt {
    Q_OBJECT
public:
    explicit Bdy(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;

    // The value texts from the settings as they are.
    void setTlfQry();
    void setTlfRpt();
    void setTlfTim();
    static QString qryName(unsigned qryNum);
    static QString rptName(unsigned times);
    static QString timName(unsigned minutes);

    // The stop-timer selector: hidden (its minutes set to 0) with continuous play off.
    void hideTmr();
    void showTmr();

    // A setting as the selector holds it: a number that an int cannot hold (or step up from)
    // stays just below the largest int, so that it never wraps round to a negative.
    static int qryValue(unsigned qryNum);

    Toggle* toggle(const QString& name) const;

    Stepper* bQry = nullptr;
    Stepper* bRpt = nullptr;
    Stepper* bTmr = nullptr;
    Toggle* bPlyCon = nullptr;
    Toggle* bSleep = nullptr;
    Toggle* bPlayer = nullptr;
    Toggle* bSize = nullptr;

private:
    void switched(Toggle* t, bool first);
    void resize();
    void animateIn(Stepper* s);
    void initToggle(Toggle* t, bool first);
};

}
