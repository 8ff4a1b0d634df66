/*
 * Folds window visibility, the application state and the session lock into one foreground flag.
 * Signals from all three sources lead to judge(), which works the flag out afresh and emits
 * changed() when it differs from the last value.
 */
#include "plat/LifeCycle.h"
#include "plat/Log.h"
#include <QDBusConnection>
#include <QGuiApplication>
#include <QWindow>

LifeCycle::LifeCycle(QWindow* window, QObject* parent) : QObject(parent), win(window)
{
    if (win) {
        connect(win, &QWindow::visibilityChanged, this, [this] { judge(); });
        connect(win, &QWindow::windowStateChanged, this, [this] { judge(); });
    }
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this] { judge(); });
    // The session's lock: the desktops' screen savers tell it on the session bus.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected())
        for (const char* iface : {"org.freedesktop.ScreenSaver", "org.gnome.ScreenSaver"})
            if (!bus.connect(QString(), QString(), QString::fromLatin1(iface), QStringLiteral("ActiveChanged"), this,
                             SLOT(onScreenSaver(bool))))
                qCInfo(lcLife) << "no screen saver signal of" << iface;
    judge();
}

void LifeCycle::onScreenSaver(bool active)
{
    locked = active;
    judge();
}

void LifeCycle::judge()
{
    const Qt::ApplicationState s = QGuiApplication::applicationState();
    // Inactive is only the loss of the keyboard focus: still in the foreground.
    const bool away = s == Qt::ApplicationSuspended || s == Qt::ApplicationHidden;
    // A window destroyed later clears the guarded pointer and then counts as shown, like none at
    // all.
    const bool shown = !win
        || (win->isVisible() && win->visibility() != QWindow::Minimized && win->visibility() != QWindow::Hidden
            && !(win->windowStates() & Qt::WindowMinimized));
    const bool now = shown && !locked && !away;
    // The flag starts true, so the constructor's own call emits when the app begins in the
    // background, before a caller can connect; read foreground() once after construction.
    if (now == fg)
        return;
    fg = now;
    emit changed(fg);
}
