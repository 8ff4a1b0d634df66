/*
 * Times an action by arming a paint callback once the resulting screen is shown, then running the
 * event loop until the callback fires or time runs out.
 */
#include "ScreenDrawn.h"
#include "Spin.h"
#include "app/App.h"
#include "app/Main.h"
#include "app/Scr.h"
#include <QElapsedTimer>
#include <QPointer>

ScreenDrawn::ScreenDrawn(Main* window) : paint(window->viewport()) {}

double ScreenDrawn::time(const std::function<void()>& action, int timeoutMs)
{
    double took = -1;
    bool drawn = false;
    QElapsedTimer t;
    auto arm = [this, &t, &took, &drawn] {
        paint.arm([&t, &took, &drawn] {
            took = double(t.nsecsElapsed()) / 1e6;
            drawn = true;
        });
    };
    t.start();
    action();
    QPointer<Scr> s = App::thsPge();
    QMetaObject::Connection shown;
    if (s && s->isBorn())
        arm();
    else if (s)
        shown = QObject::connect(s, &Scr::shown, s, arm, Qt::SingleShotConnection);
    const bool ok = Spin::until([&drawn] { return drawn; }, timeoutMs);
    // The connection and the paint callback hold references to locals of this call, so neither may
    // outlive it.
    QObject::disconnect(shown);
    if (!ok)
        paint.arm(nullptr);
    return ok ? took : -1;
}
