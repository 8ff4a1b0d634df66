/*
 * Hands web and mail addresses to the desktop after a check of their scheme, and records the last
 * one and a running count in file-level variables until reset() clears them.
 */
#include "plat/Browser.h"
#include "plat/Cfg.h"
#include "plat/Log.h"
#include <QDesktopServices>

namespace {
QString lastOpened;
int opened = 0;
}

bool Browser::allowed(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString s = url.scheme().toLower();
    if (s == QLatin1String("mailto"))
        return true;
    return (s == QLatin1String("http") || s == QLatin1String("https")) && !url.host().isEmpty();
}

bool Browser::open(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!allowed(url)) {
        qCWarning(lcShare).noquote() << QStringLiteral("not opened: ") + address;
        return false;
    }
    lastOpened = url.toString(QUrl::FullyEncoded);
    ++opened;
    // The record above is made either way and the result is still true, so only the launch itself
    // differs.
    if (!Cfg::thisMachineOnly())
        QDesktopServices::openUrl(url);
    return true;
}

QString Browser::last() { return lastOpened; }
int Browser::count() { return opened; }

void Browser::reset()
{
    lastOpened.clear();
    opened = 0;
}
