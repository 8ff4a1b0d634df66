#pragma once
#include "Btn.h"
#include "Prt.h"

class Timer;

namespace shw {

// Back: stops playback, remembers the verse, unwinds one followed reference, goes back.
class BBck : public Btn {
    Q_OBJECT
public:
    explicit BBck(QGraphicsItem* parent = nullptr);

protected:
    void act() override;
};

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
    Timer* delay;
    Timer* repeat;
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

// The display controls, until their own work builds them: each is only a button.
class BSiz : public Btn {
    Q_OBJECT
public:
    explicit BSiz(QGraphicsItem* parent = nullptr) : Btn(parent) {}
};
class BLng : public Btn {
    Q_OBJECT
public:
    explicit BLng(QGraphicsItem* parent = nullptr) : Btn(parent) {}
};
class BMax : public Btn {
    Q_OBJECT
public:
    explicit BMax(QGraphicsItem* parent = nullptr) : Btn(parent) {}
    void btnOn() { activate(); }
};

// The reader's footer of six buttons.
class Ftr : public Prt {
    Q_OBJECT
public:
    explicit Ftr(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;
    void update(bool withBody = true) override;

    BSiz* bSiz;
    BPrv* bPrv;
    BLng* bLng;
    BBck* bBck;
    BMax* bMax;
    BNxt* bNxt;

private:
    QList<Btn*> all() const { return {bBck, bNxt, bPrv, bLng, bSiz, bMax}; }
};

}
