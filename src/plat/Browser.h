#pragma once
#include <QString>
#include <QUrl>

// The system browser and mail client. Only http and https addresses with a host, and mailto
// links, are handed on; anything else (file:, javascript:, an app's own scheme) is refused.
// What was opened last is kept for tests; on a machine limited to itself (the tests) nothing
// is launched.
class Browser {
public:
    // True when the address was handed to the system.
    static bool open(const QString& address);
    static bool allowed(const QUrl& url);
    static QString last();
    static int count();
    // Nothing opened (tests).
    static void reset();
};
