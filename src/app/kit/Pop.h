#pragma once
#include <QColor>
#include <QObject>
#include <QPointer>

class Clip;
class QAbstractAnimation;

// The show and hide of a control that can meet each other: the show makes the control visible
// at zero size and opacity (after a wait, when it has one) and grows it to full size, then
// flashes a tint when it has one; the hide shrinks it and then makes it invisible. A show of
// a control that is shown or growing, and a hide of one that is hidden or shrinking, change
// nothing; a show during a hide grows the control back from its current size, and a hide
// during a show shrinks it from there. So the control ends shown exactly when the last call
// was a show.
class Pop : public QObject {
    Q_OBJECT
public:
    enum State { Hidden, Growing, Shown, Shrinking };
    Pop(Clip* control, int growMs, int shrinkMs, int waitMs = 0, const QColor& flash = QColor());
    void show();
    void hide();
    // Invisible at once, without an animation.
    void hideNow();
    State state() const;
    // The wait before the growth of a show.
    void setWait(int ms) { wait = ms; }

private:
    void stopAll();
    void settle();
    Clip* c;
    int grow, shrink, wait;
    QColor flash;
    State st;
    QPointer<QAbstractAnimation> run, tint;
};
