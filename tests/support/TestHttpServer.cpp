/*
 * Answers HTTP requests on a loopback socket, with faults chosen per path. onConnection() wires
 * each socket, onData() gathers bytes until the request head is complete, and answer() records the
 * target, finds the body and sends it in the way the path's Fault asks. Everything runs on signals
 * and timers of the owning thread's event loop, so a test has to keep that loop running while it
 * waits for a reply.
 */
#include "TestHttpServer.h"
#include <QFile>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>

TestHttpServer::TestHttpServer(QObject* parent) : QObject(parent), srv(new QTcpServer(this))
{
    connect(srv, &QTcpServer::newConnection, this, &TestHttpServer::onConnection);
}

TestHttpServer::~TestHttpServer() = default;

// Port 0 lets the system pick a free port, so port() and base() mean something only after this
// succeeds.
bool TestHttpServer::start() { return srv->listen(QHostAddress::LocalHost, 0); }
quint16 TestHttpServer::port() const { return srv->serverPort(); }
QString TestHttpServer::base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port()); }
void TestHttpServer::setRoot(const QString& folder) { root = folder; }
void TestHttpServer::put(const QString& path, const QByteArray& body) { bodies.insert(path, body); }
void TestHttpServer::remove(const QString& path) { bodies.remove(path); }
void TestHttpServer::setFault(const QString& path, const Fault& f) { faults.insert(path, f); }
void TestHttpServer::clearFaults() { faults.clear(); }

int TestHttpServer::count(const QString& path) const
{
    int n = 0;
    // Targets are kept as sent, still percent-encoded, whereas put() and setFault() use decoded
    // paths: a body put at "/a b" is counted under "/a%20b".
    for (const QString& t : seen)
        if (t.section('?', 0, 0) == path)
            ++n;
    return n;
}

void TestHttpServer::onConnection()
{
    while (QTcpSocket* s = srv->nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, this, [this, s] { onData(s); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        // The buffer is keyed by the socket's address, so it must go with the socket, or a later
        // socket at the same address would inherit it.
        connect(s, &QObject::destroyed, this, [this, s] { pending.remove(s); });
    }
}

void TestHttpServer::onData(QTcpSocket* s)
{
    QByteArray& buf = pending[s];
    buf += s->readAll();
    // A head may arrive in several reads; until its blank line is there the bytes stay in pending.
    const qsizetype end = buf.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QByteArray head = buf.left(end);
    buf.remove(0, end + 4);
    // "GET /a.txt?x=1 HTTP/1.1" gives "/a.txt?x=1" as the second word.
    const QList<QByteArray> words = head.split('\n').value(0).trimmed().split(' ');
    answer(s, words.size() >= 2 ? QString::fromLatin1(words[1]) : QStringLiteral("/"));
}

void TestHttpServer::answer(QTcpSocket* s, const QString& target)
{
    seen.append(target);
    const QString path = QUrl::fromPercentEncoding(target.section('?', 0, 0).toLatin1());
    const Fault f = faults.value(path);
    QByteArray body;
    bool found = bodies.contains(path);
    if (found) {
        body = bodies.value(path);
    } else if (!root.isEmpty() && !path.contains(QLatin1String(".."))) {
        // A body in memory wins over a file of the same path.
        QFile file(root + path);
        found = file.open(QIODevice::ReadOnly);
        if (found)
            body = file.readAll();
    }
    int status = f.status;
    // A status set by a fault stands even when nothing was found; the body is then empty.
    if (!found && status == 200) {
        status = 404;
        body = "not found";
    }
    if (f.truncate)
        body = body.left(body.size() / 2);
    // The length is taken after truncation, so a cut body looks whole: 1000 bytes are sent as 500
    // and stated as 500.
    const qsizetype stated = body.size() + f.extraLength;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/octet-stream\r\n";
    if (!f.noLength)
        head += "Content-Length: " + QByteArray::number(stated) + "\r\n";
    head += "Connection: close\r\n\r\n";
    s->write(head);
    // The first matching fault decides how the body goes out: drop, then drip, then slow. The
    // flush hands the bytes over before abort() discards what is still buffered.
    if (f.dropAfter >= 0) {
        s->write(body.left(f.dropAfter));
        s->flush();
        s->abort();
        return;
    }
    if (f.dripMs > 0) {
        // Keeps the connection alive with a few bytes at a time, as a hostile host would.
        auto* t = new QTimer(s);
        // The count is shared because a non-mutable lambda cannot change its own copies.
        auto sent = std::make_shared<qsizetype>(0);
        const qsizetype step = std::max(1, f.dripBytes);
        connect(t, &QTimer::timeout, s, [s, t, body, sent, step] {
            if (*sent >= body.size()) {
                t->stop();
                s->disconnectFromHost();
                return;
            }
            s->write(body.mid(*sent, step));
            *sent += step;
        });
        t->start(f.dripMs);
        return;
    }
    if (f.slowMs > 0) {
        QPointer<QTcpSocket> sock(s);
        const int pieces = 4;
        // Rounded up, so four pieces cover the body: 10 bytes go as 3, 3, 3 and 1, and a fifth
        // timer closes the connection.
        const qsizetype step = std::max<qsizetype>(1, (body.size() + pieces - 1) / pieces);
        for (int i = 0; i <= pieces; ++i) {
            // These timers belong to the server and can outlive the socket, hence the guarded
            // pointer.
            QTimer::singleShot(f.slowMs * (i + 1), this, [sock, body, step, i, pieces] {
                if (!sock)
                    return;
                if (i < pieces)
                    sock->write(body.mid(i * step, step));
                else
                    sock->disconnectFromHost();
            });
        }
        return;
    }
    s->write(body);
    s->disconnectFromHost();
}
