/*
 * Fetches from a local test server and records in an Outcome which handlers ran and with what.
 * Answers come through the event loop after the call has returned, so the tests wait for a flag
 * before comparing. Faults are set on the server by path and stay until init clears them. Only the
 * slow transfer test runs on the manual clock, and cleanup gives the real one back.
 */
#include "plat/Clock.h"
#include "plat/Http.h"
#include "TestHttpServer.h"
#include <QTcpServer>
#include <QtTest>

class TstHttp : public QObject {
    Q_OBJECT
    TestHttpServer* srv = nullptr;

    // The kind starts as Other, so it means something only once failed is set.
    struct Outcome {
        bool opened = false;
        qint64 lastGot = 0;
        int progress = 0;
        bool done = false;
        bool failed = false;
        HttpReq::Err kind = HttpReq::Err::Other;
        QByteArray body;
    };
    // The handlers keep the bare pointer, so the Outcome must live for as long as a handler can
    // still be called.
    HttpReq::Handlers handlers(Outcome* o)
    {
        HttpReq::Handlers h;
        h.open = [o] { o->opened = true; };
        h.progress = [o](qint64 got, qint64) { o->lastGot = got; ++o->progress; };
        h.done = [o](const QByteArray& b) { o->done = true; o->body = b; };
        h.fail = [o](HttpReq::Err k, const QString&) { o->failed = true; o->kind = k; };
        return h;
    }

private slots:
    void initTestCase()
    {
        srv = new TestHttpServer(this);
        QVERIFY(srv->start());
        srv->put("/a.bin", QByteArray(5000, 'a'));
        // The first three bytes are the UTF-8 byte order mark, which the decoded text must not
        // contain.
        srv->put("/t.txt", "\xEF\xBB\xBF\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85");
    }
    // Several tests fetch /a.bin, so a fault left by one would spoil the next.
    void init() { srv->clearFaults(); }
    // Done here as well as in the slow test, because a failed check returns from that test before
    // its own reset.
    void cleanup() { Clock::setManual(false); }

    void bodyArrivesWithOpenAndProgress()
    {
        Outcome o;
        Http::getBytes(srv->base() + "a.bin?12", handlers(&o));
        QTRY_VERIFY(o.done);
        QVERIFY(o.opened);
        QVERIFY(o.progress > 0);
        QCOMPARE(o.lastGot, 5000);
        QCOMPARE(o.body, QByteArray(5000, 'a'));
        // The file is found by its path alone, but the query must reach the server unchanged.
        QVERIFY(srv->requests().contains("/a.bin?12"));
    }

    void textIsDecodedWithoutItsMark()
    {
        QString got;
        bool done = false;
        // No failure handler is given, so a failed fetch shows as the wait below running out.
        Http::getText(srv->base() + "t.txt", [&](const QString& t) { got = t; done = true; }, {});
        QTRY_VERIFY(done);
        QCOMPARE(got, QString("\u0633\u0644\u0627\u0645"));
    }

    // A dropAfter of -1 means no drop. A body cut after 1000 of its 5000 bytes, or announced as
    // 100 bytes longer than what comes, must fail as Io and not be handed over as done. The kind
    // in the "slow" row is not looked at, as that fetch succeeds.
    void faults_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("dropAfter");
        QTest::addColumn<int>("extraLength");
        QTest::addColumn<int>("slowMs");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("kind");
        QTest::newRow("not found") << 404 << -1 << 0 << 0 << false << int(HttpReq::Err::Status);
        QTest::newRow("server error") << 500 << -1 << 0 << 0 << false << int(HttpReq::Err::Status);
        QTest::newRow("dropped") << 200 << 1000 << 0 << 0 << false << int(HttpReq::Err::Io);
        QTest::newRow("length larger than body") << 200 << -1 << 100 << 0 << false << int(HttpReq::Err::Io);
        QTest::newRow("slow") << 200 << -1 << 0 << 30 << true << 0;
    }
    void faults()
    {
        QFETCH(int, status);
        QFETCH(int, dropAfter);
        QFETCH(int, extraLength);
        QFETCH(int, slowMs);
        QFETCH(bool, ok);
        QFETCH(int, kind);
        TestHttpServer::Fault f;
        f.status = status;
        f.dropAfter = dropAfter;
        f.extraLength = extraLength;
        f.slowMs = slowMs;
        srv->setFault("/a.bin", f);
        Outcome o;
        Http::getBytes(srv->base() + "a.bin", handlers(&o));
        // Waiting for either end lets a wrong outcome fail at the comparison below instead of by
        // timeout.
        QTRY_VERIFY(o.done || o.failed);
        QCOMPARE(o.done, ok);
        if (ok)
            QCOMPARE(o.body.size(), 5000);
        else
            QCOMPARE(int(o.kind), kind);
    }

    // The rate rule, on the test clock: a second passes each time another piece has come. A
    // host dripping a byte at a time fails once 30 s have brought less than 1 KB a second,
    // keeping the connection alive or not; one bringing 2 KB a second runs as long as its body
    // lasts (50 s here) and ends whole.
    void slowTransfer_data()
    {
        QTest::addColumn<int>("piece");
        QTest::addColumn<bool>("ok");
        QTest::newRow("a byte at a time") << 1 << false;
        QTest::newRow("2 KB a second") << 2048 << true;
    }
    void slowTransfer()
    {
        QFETCH(int, piece);
        QFETCH(bool, ok);
        Clock::setManual(true);
        // At 2048 bytes a piece this makes 50 pieces, so about 50 s on the clock, well past the 30
        // s at which the slow one fails. It shows that the rate is limited and not the total time.
        // At one byte a piece the body could not end within the loop's limit.
        const QByteArray body(100 * 1024, 'd');
        srv->put("/drip.bin", body);
        TestHttpServer::Fault f;
        f.dripMs = 10;
        f.dripBytes = piece;
        srv->setFault("/drip.bin", f);
        Outcome o;
        Http::getBytes(srv->base() + "drip.bin", handlers(&o));
        const qint64 from = Clock::ms();
        // The clock stands still until the first piece has come, so the time taken to connect
        // doesn't count.
        QVERIFY(QTest::qWaitFor([&] { return o.progress > 0; }, 5000));
        // Each round waits in real time for more progress and then adds one second to the manual
        // clock, which ties the measured rate to the piece size and not to the machine's speed.
        // The 120 s limit ends the loop if the fetch neither ends nor fails.
        while (!o.done && !o.failed && Clock::ms() - from < 120000) {
            const int had = o.progress;
            QVERIFY(QTest::qWaitFor([&] { return o.progress > had || o.done; }, 5000));
            Clock::advance(1000);
        }
        // Read before the manual clock is turned off, since both ends of the span must come from
        // the same clock.
        const qint64 lasted = Clock::ms() - from;
        Clock::setManual(false);
        QCOMPARE(o.done, ok);
        QCOMPARE(o.failed, !ok);
        if (ok) {
            QCOMPARE(o.body, body);
        } else {
            QCOMPARE(int(o.kind), int(HttpReq::Err::Io));
            // The clock moves in whole seconds, so the failure may be seen a little late, but it
            // must not come before SLOW_MS.
            QVERIFY2(lasted >= Http::SLOW_MS && lasted <= Http::SLOW_MS + 2000, qPrintable(QString::number(lasted)));
            QVERIFY(o.lastGot < 30 * 1024);
        }
    }

    void noServerIsAnInputOutputError()
    {
        QTcpServer closed;
        // Port 0 lets the system pick a free port; once the server is closed, nothing listens
        // there and the connection is refused.
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        Outcome o;
        Http::getBytes(QString("http://127.0.0.1:%1/x").arg(port), handlers(&o));
        QTRY_VERIFY(o.failed);
        QCOMPARE(int(o.kind), int(HttpReq::Err::Io));
    }

    void onlyWebAddressesAreFetched()
    {
        // A local file, another protocol and an address with no scheme all fail as Other, which
        // keeps a wrong address apart from a network failure.
        for (const QString& addr : {QString("file:///etc/hostname"), QString("ftp://127.0.0.1/x"), QString("x/y.mp3")}) {
            Outcome o;
            Http::getBytes(addr, handlers(&o));
            QVERIFY(!o.failed); // reported later, not from inside the call
            QTRY_VERIFY(o.failed);
            QVERIFY(!o.done);
            QCOMPARE(int(o.kind), int(HttpReq::Err::Other));
        }
    }

    // The tests run with fetches kept on this machine: an address elsewhere fails as having no
    // network, at once and later than the call; loopback addresses are fetched.
    void offThisMachineNothingIsFetched()
    {
        // The variable has to come from the environment the tests are run in; without it this test
        // stops here.
        QCOMPARE(qgetenv("QURANVELUN_THIS_MACHINE_ONLY"), QByteArray("1"));
        for (const QString& addr : {QString("https://everyayah.invalid/a.mp3"), QString("http://10.1.2.3/x")}) {
            Outcome o;
            Http::getBytes(addr, handlers(&o));
            QVERIFY(!o.failed);
            QTRY_VERIFY_WITH_TIMEOUT(o.failed, 20000);
            QCOMPARE(int(o.kind), int(HttpReq::Err::Io));
            QVERIFY(!o.opened);
        }
        srv->put("/here.bin", "here");
        Outcome o;
        // The name localhost must count as this machine too, not just the numeric loopback
        // address.
        Http::getBytes(QString("http://localhost:%1/here.bin").arg(QUrl(srv->base()).port()), handlers(&o));
        QTRY_VERIFY(o.done);
    }

    void closedRequestReportsNothing()
    {
        TestHttpServer::Fault f;
        f.slowMs = 50;
        srv->setFault("/a.bin", f);
        Outcome o;
        HttpReq* r = Http::getBytes(srv->base() + "a.bin", handlers(&o));
        // Closed before the event loop has run again, so no handler can have been called yet; the
        // wait below gives a late one time to show.
        r->close();
        QTest::qWait(400);
        QVERIFY(!o.done && !o.failed && !o.opened);
    }

    void deadContextReportsNothing()
    {
        Outcome o;
        auto* ctx = new QObject;
        Http::getBytes(srv->base() + "a.bin", handlers(&o), ctx);
        // Deleting the context silences the request with no call to close(). Were a handler to run
        // later, it would write into an Outcome whose owner may be gone.
        delete ctx;
        QTest::qWait(200);
        QVERIFY(!o.done && !o.failed);
    }
};

QTEST_MAIN(TstHttp)
#include "tst_http.moc"
