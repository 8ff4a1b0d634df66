#pragma once
#include "app/Prt.h"
#include <QPointer>
#include <functional>

class QAbstractAnimation;
class TextField;

namespace shw {

// A cover of the player panel: a drawn plate with one centred label. Its show and hide act
// once in a row (two flags, both clear when built); its fades take 0.5 s, and a new fade
// replaces the one under way together with what was to happen at its end.
class Cvr : public Prt {
    Q_OBJECT
public:
    Cvr(const QString& art, QGraphicsItem* parent);
    TextField* lbl = nullptr;
    void deactivate() override { listen(false); }
    // Shown last rather than hidden (it may still be fading).
    bool isShown() const { return shown; }

protected:
    // The label's font and the label text from the reader's text table (player/sndStt).
    void setLabel(const QString& element);
    void listen(bool on) { setTouch(on); }
    void fadeTo(qreal alpha, std::function<void()> end = {});
    virtual void touched() = 0;
    bool shown = false;
    bool hidden = false;

private:
    QPointer<QAbstractAnimation> fade;
};

}
