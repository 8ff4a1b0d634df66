/*
 * Holds one ScreenSaver inhibition on the session bus: refusing sleep takes a cookie, allowing it
 * again hands the cookie back.
 */
#include "plat/Slp.h"
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>

namespace {
const char* SERVICE = "org.freedesktop.ScreenSaver";
const char* PATH = "/org/freedesktop/ScreenSaver";
}

void Slp::sleep(bool allow)
{
    if (allow == !held)
        return;
    // Set before the bus is tried, so awake() tells what was asked even where no bus answers.
    held = !allow;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusInterface saver(QString::fromLatin1(SERVICE), QString::fromLatin1(PATH), QString::fromLatin1(SERVICE), bus);
    if (!saver.isValid())
        return;
    if (held) {
        const QDBusReply<unsigned> r = saver.call(QStringLiteral("Inhibit"), QStringLiteral("quranvelun"),
                                                  QStringLiteral("Reading"));
        // 0 stands for no inhibition to hand back.
        cookie = r.isValid() ? r.value() : 0;
    } else if (cookie) {
        saver.call(QStringLiteral("UnInhibit"), cookie);
        cookie = 0;
    }
}
