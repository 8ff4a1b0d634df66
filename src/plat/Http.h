#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QNetworkReply;
class Timer;

// One HTTP GET over the app's network access, reporting on the UI thread: the server has
// answered (open), more bytes have come (progress), the whole body is in (done), or the
// request failed (fail). Only http and https addresses are fetched. No byte for TIMEOUT_MS
// fails the request, and so does a body that, from its first byte on, brings less than
// MIN_RATE bytes a second over SLOW_MS (timed on the app's Clock), however it keeps its
// connection alive: both as input/output errors. After close() or the death of the context
// object, nothing more is reported.
class HttpReq : public QObject {
    Q_OBJECT
public:
    enum class Err {
        Io,     // no network, no answer, connection lost, timeout
        Status, // the server answered with an error status
        Other   // anything else (a bad address, a protocol the app does not speak)
    };
    struct Handlers {
        std::function<void()> open;
        std::function<void(qint64 received, qint64 total)> progress;
        std::function<void(const QByteArray& body)> done;
        std::function<void(Err kind, const QString& message)> fail;
    };

    void close();
    int status() const { return code; }

private:
    friend class Http;
    HttpReq(const QString& url, Handlers h, QObject* ctx);
    void finish();
    void failSoon(Err kind, const QString& message);
    void checkRate();
    Handlers h;
    QPointer<QObject> ctx;
    bool hasCtx = false;
    QPointer<QNetworkReply> reply;
    bool opened = false;
    bool closed = false;
    int code = 0;
    // The bytes that had come at each tick of the rate watch, the earliest kept at least
    // SLOW_MS back: (Clock milliseconds, bytes).
    QList<QPair<qint64, qint64>> ticks;
    qint64 got = 0;
    Timer* watch = nullptr;
    bool tooSlow = false;
    bool alive() const { return !closed && (!hasCtx || ctx); }
};

class Http {
public:
    static HttpReq* getBytes(const QString& url, HttpReq::Handlers h, QObject* ctx = nullptr);
    // The body decoded as UTF-8 (a leading byte-order mark dropped).
    static HttpReq* getText(const QString& url, std::function<void(const QString&)> done,
                            std::function<void(HttpReq::Err, const QString&)> fail, QObject* ctx = nullptr);
    static constexpr int TIMEOUT_MS = 30000;
    // A transfer slower than MIN_RATE bytes a second over SLOW_MS has failed.
    static constexpr int SLOW_MS = 30000;
    static constexpr qint64 MIN_RATE = 1024;
    static constexpr int RATE_TICK_MS = 1000;
};
