#pragma once
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for the tests: serves bodies put in memory or files of
// a folder, and misbehaves on demand per path.
class TestHttpServer : public QObject {
    Q_OBJECT
public:
    struct Fault {
        int status = 200;       // any status code
        bool truncate = false;  // serve only the first half of the body, as if it were whole
        int dropAfter = -1;     // send the full Content-Length, then only this many bytes and drop
        int slowMs = 0;         // send the body in small pieces this far apart
        int extraLength = 0;    // state a Content-Length this much larger, send the body, close
        bool noLength = false;  // state no Content-Length: the body ends when the connection does
        int dripMs = 0;         // drip-feed the body: dripBytes bytes this far apart, for as long as it lasts
        int dripBytes = 1;
    };

    explicit TestHttpServer(QObject* parent = nullptr);
    ~TestHttpServer() override;

    bool start();
    quint16 port() const;
    QString base() const; // "http://127.0.0.1:<port>/"

    void setRoot(const QString& folder);
    void put(const QString& path, const QByteArray& body);
    void remove(const QString& path);
    void setFault(const QString& path, const Fault& f);
    void clearFaults();

    const QStringList& requests() const { return seen; } // request targets, query included
    void clearRequests() { seen.clear(); }
    int count(const QString& path) const;                 // requests of that path, any query

private:
    void onConnection();
    void onData(QTcpSocket* s);
    void answer(QTcpSocket* s, const QString& target);
    QTcpServer* srv;
    QString root;
    QHash<QString, QByteArray> bodies;
    QHash<QString, Fault> faults;
    QStringList seen;
    QHash<QTcpSocket*, QByteArray> pending;
};
