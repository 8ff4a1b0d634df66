/*
 * Builds the relative paths of audio files in the local store and the web addresses they are
 * fetched from. getDwnUrl() joins the base from getBseUrl() with the path from getOnlineMp3Path(),
 * while getOfflineMp3Path() names the place in the store. Results depend on shared state as well
 * as on the arguments: Stn::lng and Stn::qryNum choose the reading and the reciter, and
 * server1Failed chooses the server. An empty string means there is no path or address.
 */
#include "ast/Url.h"
#include "plat/Cfg.h"
#include "ast/Dta.h"
#include "ast/Fil.h"
#include "ast/Lng.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "ast/Str.h"
#include "ast/Tmp.h"
#include "plat/Log.h"
#include <QFileInfo>
#include <QUrl>

// While true, getBseUrl() gives the second server for TYPE_TAF and TYPE_VER; TYPE_QRY has no
// second server and ignores it.
bool Url::server1Failed = false;

void Url::reset() { server1Failed = false; }

// The configured host and the folder are joined without a separator, so the host setting has to
// end in a slash.
QString Url::MP3_TAF_1() { return Cfg::audio() + QStringLiteral("kestrano/MP3/ssn/"); }
QString Url::MP3_TAF_2() { return Cfg::audioTafFallback() + QStringLiteral("rvm/ssn/"); }
QString Url::MP3_VER_1() { return Cfg::audio() + QStringLiteral("kestrano/MP3/"); }
QString Url::MP3_VER_2() { return Cfg::audioVerFallback() + QStringLiteral("rvm/"); }
QString Url::MP3_ENG_1() { return Cfg::audio() + QStringLiteral("kestrano/MP3/eng/"); }
QString Url::MP3_ENG_2() { return Cfg::audioVerFallback() + QStringLiteral("rvm/eng/"); }
QString Url::NEWS() { return Cfg::site() + QStringLiteral("news/NwsZB73.txt"); }
QString Url::UPDATE_ZIP() { return Cfg::site() + QStringLiteral("upd/ver73/"); }
QString Url::LIVE_CLASS_NOTICE() { return Cfg::site() + QStringLiteral("liv/notice.txt"); }
QString Url::WEBSITE() { return Cfg::site(); }

namespace {
QString linkOrSite(const QString& name)
{
    const QString v = Cfg::link(name);
    return v.isEmpty() ? Cfg::site() : v;
}
}

QString Url::INTRO_FA() { return linkOrSite(QStringLiteral("INTRO_FA")); }
QString Url::INTRO_EN() { return linkOrSite(QStringLiteral("INTRO_EN")); }
QString Url::KES_WEBSITE() { return linkOrSite(QStringLiteral("KES_WEBSITE")); }
QString Url::KES_FACEBOOK() { return linkOrSite(QStringLiteral("KES_FACEBOOK")); }
QString Url::KES_YOUTUBE() { return linkOrSite(QStringLiteral("KES_YOUTUBE")); }
QString Url::KES_TELEGRAM() { return linkOrSite(QStringLiteral("KES_TELEGRAM")); }

// Both getOfflineMp3Path() and getBseUrl() ask this, so the folder and the server address agree on
// the language. A change of Stn::lng between the two calls would break that.
bool Url::englishReading(unsigned chp) { return Stn::lng == Lng::EN && !Tmp::notTranslated(chp); }

QString Url::getOfflineMp3Path(const QString& kind, unsigned chp, unsigned ver)
{
    const QString c = Str::threeDgt(chp), v = Str::threeDgt(ver);
    // Chapter 2, verse 5 gives "taf002/002_005.mp3".
    if (kind == Snd::TYPE_TAF)
        return QStringLiteral("taf") + c + '/' + c + '_' + v + QStringLiteral(".mp3");
    if (kind == Snd::TYPE_VER)
        return (englishReading(chp) ? QStringLiteral("eng") : QStringLiteral("ver")) + c + '/' + c + '_' + v
            + QStringLiteral(".mp3");
    if (kind == Snd::TYPE_QRY) {
        const QString direct = QStringLiteral("qry/") + c + v + QStringLiteral(".mp3");
        // A file lying directly in "qry/" wins over the chosen reciter's folder: "qry/002005.mp3"
        // if it exists, else "qry/1/002005.mp3" for reciter 1. The answer can therefore change
        // when files are added or removed.
        if (QFileInfo(Fil::audioRoot() + direct).isFile())
            return direct;
        return getOfflineQryFolder(QString::number(Stn::qryNum)) + '/' + c + v + QStringLiteral(".mp3");
    }
    return {};
}

QString Url::getOnlineMp3Path(const QString& kind, unsigned chp, unsigned ver)
{
    const QString c = Str::threeDgt(chp), v = Str::threeDgt(ver);
    // Both kinds share the path "002/002_005.mp3"; the kind and the language are told apart by the
    // base alone.
    if (kind == Snd::TYPE_TAF || kind == Snd::TYPE_VER)
        return c + '/' + c + '_' + v + QStringLiteral(".mp3");
    if (kind == Snd::TYPE_QRY)
        return c + v + QStringLiteral(".mp3");
    return {};
}

QString Url::getOfflineQryFolder(const QString& name) { return QStringLiteral("qry/") + name; }

QString Url::getBseUrl(const QString& kind, unsigned chp)
{
    if (kind == Snd::TYPE_VER) {
        if (englishReading(chp))
            return server1Failed ? MP3_ENG_2() : MP3_ENG_1();
        return server1Failed ? MP3_VER_2() : MP3_VER_1();
    }
    if (kind == Snd::TYPE_TAF)
        return server1Failed ? MP3_TAF_2() : MP3_TAF_1();
    if (kind == Snd::TYPE_QRY) {
        const QString n = QString::number(Stn::qryNum);
        for (const Xml& q : Dta::qryDta.children(QStringLiteral("qry"))) {
            // The first entry with the reciter's number decides. If its address is refused, the
            // search ends with no base and later entries are not tried.
            if (q.attr(QStringLiteral("num")) != n)
                continue;
            const QString base = q.child(QStringLiteral("path")).text();
            if (webAddress(base))
                return base;
            qCWarning(lcData).noquote() << QStringLiteral("reciter %1: not a web address: ").arg(n) + base;
            return {};
        }
        return {};
    }
    return {};
}

QString Url::getDwnUrl(const QString& kind, unsigned chp, unsigned ver)
{
    const QString path = getOnlineMp3Path(kind, chp, ver);
    const QString base = getBseUrl(kind, chp);
    // Checked before joining, so that callers get an empty string and not half an address.
    if (path.isEmpty() || base.isEmpty())
        return {};
    // Nothing is put between base and path, so a base needs its final slash: a base followed by
    // "002/002_005.mp3?537".
    return base + path + '?' + Str::random(101, 999);
}

bool Url::webAddress(const QString& base)
{
    const QUrl u(base, QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    // A relative path or bare host name has no scheme and fails, and so does an empty text or a
    // scheme such as "file".
    return u.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !u.host().isEmpty();
}
