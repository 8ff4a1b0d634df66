#include "PaintWait.h"
#include "Spin.h"
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

PaintWait::PaintWait(QWidget* w) : widget(w) { widget->installEventFilter(this); }

PaintWait::~PaintWait() { widget->removeEventFilter(this); }

void PaintWait::arm(std::function<void()> d) { done = std::move(d); }

bool PaintWait::next(int timeoutMs)
{
    bool painted = false;
    arm([&painted] { painted = true; });
    if (!Spin::until([&painted] { return painted; }, timeoutMs))
        done = nullptr;
    return painted;
}

bool PaintWait::eventFilter(QObject* o, QEvent* e)
{
    if (o != widget || e->type() != QEvent::Paint || inside)
        return false;
    // The event goes on to the widget from here (this filter steps aside), so that the call
    // back comes once the widget has drawn.
    inside = true;
    QCoreApplication::sendEvent(o, e);
    inside = false;
    ++count;
    if (done) {
        auto d = std::move(done);
        done = nullptr;
        d();
    }
    return true;
}
