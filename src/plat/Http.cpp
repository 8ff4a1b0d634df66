#include "plat/Http.h"
#include "plat/Cfg.h"
#include "plat/Txt.h"
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {
QNetworkAccessManager& nam()
{
    static QNetworkAccessManager* m = [] {
        auto* n = new QNetworkAccessManager();
        n->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        return n;
    }();
    return *m;
}

HttpReq::Err kindOf(QNetworkReply::NetworkError e)
{
    const int c = int(e);
    if (c >= 1 && c < 200)
        return HttpReq::Err::Io;
    if ((c >= 200 && c < 300) || (c >= 400 && c < 500))
        return HttpReq::Err::Status;
    return HttpReq::Err::Other;
}

bool onThisMachine(const QUrl& url)
{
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
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (!reply)
            return;
        code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!opened && code > 0) {
            opened = true;
            if (alive() && h.open)
                h.open();
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 got, qint64 total) {
        if (alive() && h.progress && got > 0)
            h.progress(got, total);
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

void HttpReq::finish()
{
    QNetworkReply* r = reply;
    if (!r)
        return;
    r->deleteLater();
    deleteLater();
    if (!alive())
        return;
    code = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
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
    closed = true;
    if (reply) {
        reply->abort();
    } else {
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
