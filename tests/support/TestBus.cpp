/*
 * Runs a private dbus-daemon and talks to the app's player over a named client connection. start()
 * must succeed before client(), call(), property() or metadata() are of use; the last two are
 * built on call(), which waits in an event loop so that the app in the same process can answer.
 */
#include "TestBus.h"
#include "plat/Mpris.h"
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QSignalSpy>

namespace {
const QString CLIENT = QStringLiteral("client");
}

TestBus::~TestBus()
{
    if (connected)
        QDBusConnection::disconnectFromBus(CLIENT);
    if (daemon.state() != QProcess::NotRunning) {
        daemon.terminate();
        daemon.waitForFinished(5000);
    }
}

QString TestBus::start()
{
    daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--nopidfile", "--print-address=1"});
    if (!daemon.waitForStarted(5000))
        return QStringLiteral("dbus-daemon is not installed (scripts/deps.sh installs it)");
    // Waits for the printed address line; a wait that times out ends the loop, and an empty
    // address is reported below.
    while (!daemon.canReadLine() && daemon.waitForReadyRead(5000)) {
    }
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    if (address.isEmpty())
        return QStringLiteral("dbus-daemon gave no address");
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    connected = QDBusConnection::connectToBus(address, CLIENT).isConnected();
    return connected ? QString() : QStringLiteral("cannot connect to the test bus");
}

QDBusConnection TestBus::client() const { return QDBusConnection(CLIENT); }

QDBusMessage TestBus::call(const QString& iface, const QString& method, const QVariantList& args)
{
    QDBusMessage m = QDBusMessage::createMethodCall(Mpris::SERVICE, Mpris::PATH, iface, method);
    m.setArguments(args);
    QDBusPendingCall pc = client().asyncCall(m, 5000);
    QDBusPendingCallWatcher w(pc);
    QSignalSpy finished(&w, &QDBusPendingCallWatcher::finished);
    // The wait is longer than the call's own 5000 ms limit, so a timeout comes back as the call's
    // error reply.
    if (!pc.isFinished())
        finished.wait(6000);
    return pc.reply();
}

QVariant TestBus::property(const QString& iface, const QString& name)
{
    const QDBusMessage r = call(PROPS, QStringLiteral("Get"), {iface, name});
    if (r.type() != QDBusMessage::ReplyMessage || r.arguments().isEmpty())
        return {};
    return r.arguments().first().value<QDBusVariant>().variant();
}

QVariantMap TestBus::metadata()
{
    const QVariant v = property(PLAYER, QStringLiteral("Metadata"));
    // A dictionary inside a D-Bus variant arrives still marshalled, as a QDBusArgument, and needs
    // this cast to become a map.
    return qdbus_cast<QVariantMap>(v.value<QDBusArgument>());
}
