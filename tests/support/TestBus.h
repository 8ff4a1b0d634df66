#pragma once
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// A private D-Bus session bus for a test (a dbus-daemon of its own), pointed to by
// DBUS_SESSION_BUS_ADDRESS, with a second connection that reads and drives the app's MPRIS
// player as a desktop client would.
class TestBus {
public:
    static inline const QString PROPS = QStringLiteral("org.freedesktop.DBus.Properties");
    static inline const QString ROOT = QStringLiteral("org.mpris.MediaPlayer2");
    static inline const QString PLAYER = QStringLiteral("org.mpris.MediaPlayer2.Player");

    ~TestBus();
    // Starts the daemon and connects the client; call it before the app's first use of the
    // session bus. An empty string on success, else why it failed.
    QString start();
    QDBusConnection client() const;
    // Never a blocking call: the app answers from the test's own event loop.
    QDBusMessage call(const QString& iface, const QString& method, const QVariantList& args = {});
    QVariant property(const QString& iface, const QString& name);
    QVariantMap metadata();

private:
    QProcess daemon;
    bool connected = false;
};
