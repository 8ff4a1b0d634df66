/*
 * Answers each setting from up to three sources in a fixed order: a value set in the process, then
 * an environment variable, then a default that is built in or asked of the system. No answer is
 * cached, so a change through a setter or in the environment shows at the next call.
 */
#include "plat/Cfg.h"
#include <QDBusConnection>
#include <QDir>
#include <QHash>
#include <QLibraryInfo>
#include <QSysInfo>

namespace {
QString siteSet, probeSet, osSet;

// Lets a caller append a relative path directly: "host/a" becomes "host/a/", and "host/a/" stays
// as it is. An empty value stays empty, since a lone slash would read as a root path.
QString withSlash(QString v)
{
    if (!v.isEmpty() && !v.endsWith('/'))
        v += '/';
    return v;
}

// A variable that is set but empty counts as unset, so it cannot blank out a default. Settings
// without a setter pass {} as the first source.
QString value(const QString& set, const char* env, const char* def)
{
    if (!set.isEmpty())
        return set;
    const QString e = qEnvironmentVariable(env);
    return e.isEmpty() ? QString::fromUtf8(def) : e;
}
}

QString Cfg::site() { return withSlash(value(siteSet, "QURANVELUN_SITE", QV_SITE_DEFAULT)); }
QString Cfg::audio() { return withSlash(value({}, "QURANVELUN_AUDIO", QV_AUDIO_DEFAULT)); }
QString Cfg::audioTafFallback() { return withSlash(value({}, "QURANVELUN_AUDIO_TAF_FALLBACK", QV_AUDIO_TAF_FALLBACK_DEFAULT)); }
QString Cfg::audioVerFallback() { return withSlash(value({}, "QURANVELUN_AUDIO_VER_FALLBACK", QV_AUDIO_VER_FALLBACK_DEFAULT)); }
QString Cfg::audioSite() { return value({}, "QURANVELUN_AUDIO_SITE", QV_AUDIO_SITE_DEFAULT); }
QString Cfg::podcast() { return value({}, "QURANVELUN_PODCAST", QV_PODCAST_DEFAULT); }
QString Cfg::link(const QString& name)
{
    static const QHash<QString, const char*> defaults{
        {QStringLiteral("INTRO_FA"), QV_INTRO_FA_DEFAULT},       {QStringLiteral("INTRO_EN"), QV_INTRO_EN_DEFAULT},
        {QStringLiteral("KES_WEBSITE"), QV_KES_WEBSITE_DEFAULT}, {QStringLiteral("KES_FACEBOOK"), QV_KES_FACEBOOK_DEFAULT},
        {QStringLiteral("KES_YOUTUBE"), QV_KES_YOUTUBE_DEFAULT}, {QStringLiteral("KES_TELEGRAM"), QV_KES_TELEGRAM_DEFAULT},
        {QStringLiteral("CONTACT"), QV_CONTACT_DEFAULT}};
    const auto it = defaults.constFind(name);
    // An unknown name ends here, before the environment is read, so only the names in the table
    // ever reach a variable.
    if (it == defaults.constEnd())
        return {};
    const QString e = qEnvironmentVariable(qPrintable(QStringLiteral("QURANVELUN_") + name));
    return e.isEmpty() ? QString::fromUtf8(it.value()) : e;
}

QString Cfg::probe() { return value(probeSet, "QURANVELUN_PROBE", QV_PROBE_DEFAULT); }

QString Cfg::osName()
{
    if (!osSet.isEmpty())
        return osSet;
    const QString e = qEnvironmentVariable("QURANVELUN_OS");
    if (!e.isEmpty())
        return e;
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows ") + QSysInfo::productVersion();
#elif defined(Q_OS_IOS)
    return QStringLiteral("iPhone OS ") + QSysInfo::productVersion();
#elif defined(Q_OS_MACOS)
    return QStringLiteral("Mac OS ") + QSysInfo::productVersion();
#elif defined(Q_OS_ANDROID)
    return QStringLiteral("Android ") + QSysInfo::productVersion();
#else
    // On Linux the kernel type is "linux", which becomes "Linux" followed by the kernel's version.
    // The empty test guards the access to k[0].
    QString k = QSysInfo::kernelType();
    if (!k.isEmpty())
        k[0] = k[0].toUpper();
    return k + ' ' + QSysInfo::kernelVersion();
#endif
}

bool Cfg::nativePlayerSupported()
{
    const QString e = qEnvironmentVariable("QURANVELUN_NATIVE_PLAYER");
    // A set variable decides alone and skips the tests below. The comparison is exact, so "TRUE"
    // or "yes" means unsupported.
    if (!e.isEmpty())
        return e == QLatin1String("1") || e == QLatin1String("true");
    // The native player publishes its lock-screen details and remote commands on the session
    // bus and plays through a media backend; it is supported only with both. The backend is
    // looked for among the installed media plugins, which costs far less than loading one.
    if (!QDBusConnection::sessionBus().isConnected())
        return false;
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/multimedia"));
    // The three patterns cover the library suffixes of the different systems. A missing folder
    // lists nothing and so gives false.
    return !plugins.entryList({QStringLiteral("*.so"), QStringLiteral("*.dll"), QStringLiteral("*.dylib")}, QDir::Files)
                .isEmpty();
}

// Only "1" counts here; "true" does not, unlike in nativePlayerSupported().
bool Cfg::thisMachineOnly() { return qEnvironmentVariable("QURANVELUN_THIS_MACHINE_ONLY") == QLatin1String("1"); }

bool Cfg::storageDenied() { return qEnvironmentVariable("QURANVELUN_STORAGE_DENIED") == QLatin1String("1"); }

void Cfg::setSite(const QString& v) { siteSet = v; }
void Cfg::setProbe(const QString& v) { probeSet = v; }
void Cfg::setOsName(const QString& v) { osSet = v; }
