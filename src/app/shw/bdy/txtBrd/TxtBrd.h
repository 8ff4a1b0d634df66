#pragma once
#include "app/Prt.h"

class IOSScrollArea;

namespace shw {

class TextMc;

// The text board: the scroll area holding the verse text clip, and the swipe that steps to the
// neighbouring verse of the chapter. Frames "min" and "max" for the normal and the maximised
// layout of the reader.
class TxtBrd : public Prt {
    Q_OBJECT
public:
    explicit TxtBrd(QGraphicsItem* parent = nullptr);
    void init() override;
    // Car mode "Off": shown and active (which recomposes the text); "On": inactive and hidden.
    void update(bool withBody = true) override;
    // Swipe and scrolling on, the text clip active. In car mode the board stays off.
    void activate() override;
    void deactivate() override;
    // The maximised layout (frames "max", scroll area 880 high) or the normal one ("min", 630).
    void setMax(bool max);

    bool isActive() const { return active; }
    bool isSliding() const { return sliding; }

    IOSScrollArea* scroller = nullptr;
    TextMc* textMc = nullptr;
    // The target of the last slide: SLIDE (to the previous verse) or -SLIDE (to the next).
    qreal newX = 0;
    // The pinch lock of the text size.
    bool isZooming = false;

    static constexpr qreal SLIDE = 591;
    static constexpr int PAUSE_MS = 500; // between the step and the slide back
    static constexpr qreal H_MIN = 630;
    static constexpr qreal H_MAX = 880;
    static constexpr int ZOOM_LOCK_MS = 750;

    // A pinch event: above 1 one size step up, below 1 one down; ignored while locked.
    void onZoom(qreal scale);
    // One size step of a pinch, stopping at S1 and S5.
    static QString zoomStep(const QString& code, bool up);

private:
    void gestures(bool on);
    void onDblTap(QPointF scenePos);
    void onSwipe(int dx, int dy);
    void moveTo(qreal x);
    void animDone();
    void slideBack(qreal from);
    void holdOffset();
    bool active = false;
    bool sliding = false;
};

}
