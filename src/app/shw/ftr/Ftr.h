#pragma once
#include "app/Btn.h"
#include "app/kit/Ftr.h"

class HoldRepeat;

namespace shw {

// Next and previous verse: act at touch-down, repeat while held, cross chapters (114 wraps to
// 1 and back) and finish at the release.
class BStep : public Btn {
    Q_OBJECT
public:
    BStep(int direction, QGraphicsItem* parent = nullptr);
    void deactivate() override;
    // A touch-down and, 250 ms later, the release (the swipe's step).
    void press();
    bool isHeld() const { return held; }
    bool isLoading() const { return loading; }
    static constexpr int DELAY_MS = 500;
    static constexpr int REPEAT_MS = 75;

protected:
    void touched(QPointF scenePos) override;

private:
    void firstStep();
    void repeatStep();
    void release();
    void onLoaded();
    bool atEdge() const;
    int dir;
    bool held = false;
    bool loading = false;
    bool releasedWhileLoading = false;
    HoldRepeat* repeat;
};

class BNxt : public BStep {
    Q_OBJECT
public:
    explicit BNxt(QGraphicsItem* parent = nullptr) : BStep(1, parent) {}
};

class BPrv : public BStep {
    Q_OBJECT
public:
    explicit BPrv(QGraphicsItem* parent = nullptr) : BStep(-1, parent) {}
};

// A display control of the footer: hidden and deaf in car mode, shown and listening otherwise.
class BDisp : public Btn {
    Q_OBJECT
public:
    explicit BDisp(QGraphicsItem* parent = nullptr) : Btn(parent) {}
    void update(bool withBody = true) override;
    void activate() override;

protected:
    bool carOn() const;
    virtual bool locked() const { return false; }
};

// The display mode: Persian interface ar → arfa → fa → ar, English ar ↔ fa. The press plays
// from the release; the mode changes when it ends.
class BLng : public BDisp {
    Q_OBJECT
public:
    explicit BLng(QGraphicsItem* parent = nullptr);
    void init() override;
    void deactivate() override;
    // The icon frame of a mode in an interface language.
    static int frameOf(const QString& mode, const QString& lng);
    static QString nextMode(const QString& mode, const QString& lng);
    void setIcon();

protected:
    void touched(QPointF p) override;

private:
    void released();
    bool holding = false;
};

// The text size, stepping S1 … S5 and back at the touch; the text follows when the press ends.
class BSiz : public BDisp {
    Q_OBJECT
public:
    explicit BSiz(QGraphicsItem* parent = nullptr);
    void init() override;
    void setIcn();
    bool goUp = true;
    // One step of the ping-pong from a size code, turning at the ends.
    static QString step(const QString& code, bool* up);

protected:
    void touched(QPointF p) override;
};

// Maximise and restore; locked from its touch until the body's animation ends.
class BMax : public BDisp {
    Q_OBJECT
public:
    explicit BMax(QGraphicsItem* parent = nullptr);
    void init() override;
    void update(bool withBody = true) override;
    void btnOn();

protected:
    void touched(QPointF p) override;
    bool locked() const override { return lock; }

private:
    bool lock = false;
};

// The reader's footer of six buttons.
class Ftr : public kit::Ftr {
    Q_OBJECT
public:
    explicit Ftr(QGraphicsItem* parent = nullptr);
    void init() override;
    void update(bool withBody = true) override;
    // Back: stops playback, remembers the verse, unwinds one followed reference, goes back.
    static void bckAct();

    BSiz* bSiz;
    BPrv* bPrv;
    BLng* bLng;
    kit::BBck* bBck;
    BMax* bMax;
    BNxt* bNxt;
};

}
