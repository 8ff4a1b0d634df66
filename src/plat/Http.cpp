/*
 * Runs single HTTP GETs through one shared network manager and hands the outcome to a set of
 * callbacks. The constructor rejects unusable addresses or starts the reply, whose signals then
 * feed the open and progress callbacks and the byte count that checkRate() samples. Completion, a
 * network error, a too slow body and close() on a running reply converge on finish(), which picks
 * done or fail and schedules deletion of both objects. A request therefore deletes itself, and
 * callers must not delete it or keep using it after the final callback.
 */
#include "plat/Http.h"
#include "plat/Cfg.h"
#include "plat/Clock.h"
#include "plat/Timer.h"
#include "plat/Txt.h"
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {
QNetworkAccessManager& nam()
{
    // Built on the first call and kept until the process ends, so requests share its connections.
    static QNetworkAccessManager* m = [] {
        auto* n = new QNetworkAccessManager();
        n->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        return n;
    }();
    return *m;
}

HttpReq::Err kindOf(QNetworkReply::NetworkError e)
{
    // Sorted by Qt's numeric ranges: TimeoutError (4) gives Io, ContentNotFoundError (203) and
    // InternalServerError (401) give Status, ProtocolUnknownError (301) gives Other.
    const int c = int(e);
    if (c >= 1 && c < 200)
        return HttpReq::Err::Io;
    if ((c >= 200 && c < 300) || (c >= 400 && c < 500))
        return HttpReq::Err::Status;
    return HttpReq::Err::Other;
}

bool onThisMachine(const QUrl& url)
{
    // A host name other than localhost does not parse as an address, so it counts as remote;
    // nothing is looked up in DNS.
    const QString host = url.host();
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}
}

HttpReq::HttpReq(const QString& address, Handlers handlers, QObject* context)
    : h(std::move(handlers)), ctx(context), hasCtx(context != nullptr)
{
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        failSoon(Err::Other, QStringLiteral("not an http address: ") + address);
        return;
    }
    if (Cfg::thisMachineOnly() && !onThisMachine(url)) {
        failSoon(Err::Io, QStringLiteral("not on this machine: ") + address);
        return;
    }
    QNetworkRequest rq(url);
    rq.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    rq.setTransferTimeout(Http::TIMEOUT_MS);
    reply = nam().get(rq);
    watch = new Timer(this);
    watch->setInterval(Http::RATE_TICK_MS);
    connect(watch, &Timer::timeout, this, &HttpReq::checkRate);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (!reply)
            return;
        code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Headers can be announced more than once; the flag keeps open to a single call.
        if (!opened && code > 0) {
            opened = true;
            if (alive() && h.open)
                h.open();
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 n, qint64 total) {
        got = std::max(got, n);
        // The rate is watched from the first byte; until then a host that says nothing is
        // the transfer timeout's.
        if (got > 0 && ticks.isEmpty() && !tooSlow) {
            // This first sample is the baseline that later ones are measured against, and a
            // non-empty list keeps the watch from being started again.
            ticks.append({Clock::ms(), got});
            watch->start();
        }
        if (alive() && h.progress && n > 0)
            h.progress(n, total);
    });
    connect(reply, &QNetworkReply::finished, this, &HttpReq::finish);
}

void HttpReq::failSoon(Err kind, const QString& message)
{
    // Reported later, never from inside the caller's own call.
    QTimer::singleShot(0, this, [this, kind, message] {
        if (alive() && h.fail)
            h.fail(kind, message);
        deleteLater();
    });
}

void HttpReq::checkRate()
{
    if (!reply || reply->isFinished())
        return;
    const qint64 now = Clock::ms();
    ticks.append({now, got});
    // Drops samples while the next one is also old enough, leaving the newest that is at least
    // SLOW_MS back. With samples every second from 0 and now at 31000, the one at 0 goes and the
    // one at 1000 becomes the base.
    while (ticks.size() > 1 && ticks[1].first <= now - Http::SLOW_MS)
        ticks.removeFirst();
    const auto& [since, then] = ticks.first();
    // The least gain over the window is 1024 * 30000 / 1000 = 30720 bytes; a window not yet full
    // is not judged.
    if (now - since < Http::SLOW_MS || got - then >= Http::MIN_RATE * Http::SLOW_MS / 1000)
        return;
    // Bytes coming too slowly to end: a host dripping them keeps the connection alive for ever.
    tooSlow = true;
    watch->stop();
    reply->abort(); // finish() reports the failure
}

void HttpReq::finish()
{
    QNetworkReply* r = reply;
    if (!r)
        return;
    if (watch)
        watch->stop();
    r->deleteLater();
    deleteLater();
    if (!alive())
        return;
    code = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Tested before the reply's error, because the abort in checkRate() leaves a cancellation
    // error that would hide the real reason.
    if (tooSlow) {
        if (h.fail)
            h.fail(Err::Io, QStringLiteral("transfer too slow: under %1 bytes a second for %2 s")
                                .arg(Http::MIN_RATE).arg(Http::SLOW_MS / 1000));
        return;
    }
    if (r->error() != QNetworkReply::NoError) {
        if (h.fail)
            h.fail(kindOf(r->error()), r->errorString());
        return;
    }
    if (code >= 400) {
        if (h.fail)
            h.fail(Err::Status, QStringLiteral("HTTP status %1").arg(code));
        return;
    }
    const QByteArray body = r->readAll();
    if (h.done)
        h.done(body);
}

void HttpReq::close()
{
    // Set before abort(), which emits finished at once: finish() then sees a dead request, cleans
    // up and calls no handler.
    closed = true;
    if (watch)
        watch->stop();
    if (reply) {
        reply->abort();
    } else {
        // A rejected address has no reply, so finish() will not run and the deletion is scheduled
        // here.
        deleteLater();
    }
}

HttpReq* Http::getBytes(const QString& url, HttpReq::Handlers h, QObject* ctx)
{
    return new HttpReq(url, std::move(h), ctx);
}

HttpReq* Http::getText(const QString& url, std::function<void(const QString&)> done,
                       std::function<void(HttpReq::Err, const QString&)> fail, QObject* ctx)
{
    HttpReq::Handlers h;
    h.done = [done = std::move(done)](const QByteArray& b) {
        if (done)
            done(Txt::utf8(b));
    };
    h.fail = std::move(fail);
    return getBytes(url, std::move(h), ctx);
}
