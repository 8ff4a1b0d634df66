/*
 * Runs the news, notice and probe checks against a real HTTP server on this machine and reads
 * their outcome from the flags and texts they set. A test puts a body or a fault on the server,
 * starts the request and then polls, because the answer arrives later through the event loop. The
 * server is shared by all slots, so a test that counts requests starts from a saved count or
 * clears the list first. Storage comes from a TestEnv local to the test.
 */
#include "plat/Cfg.h"
#include "ast/Dta.h"
#include "plat/FileIo.h"
#include "ast/Fil.h"
#include "ast/Int.h"
#include "ast/Liv.h"
#include "ast/Lng.h"
#include "ast/Nws.h"
#include "ast/Ops.h"
#include "ast/Pth.h"
#include "ast/Stn.h"
#include "TestEnv.h"
#include "TestHttpServer.h"
#include <QTcpServer>
#include <QtTest>

namespace {
// Split at "@@@@@" this gives six parts: an empty one before the first mark, platform, language,
// date, Persian text and English text. The date part keeps its line feeds on both sides, so a
// reader of index 3 has to cope with them.
QByteArray news(const QString& platform, const QString& language, const QString& date)
{
    return QString("@@@@@" + platform + "@@@@@" + language + "@@@@@\n" + date + "\n@@@@@\u062e\u0628\u0631@@@@@News")
        .toUtf8();
}
}

// News, live notice and probe decisions against a local server.
class TstOnline : public QObject {
    Q_OBJECT
    TestHttpServer* srv = nullptr;
    const QString NEWS = "/news/NwsZB73.txt";

    // Fetches the news and waits for the decision; the flag starts opposite to the expectation.
    bool fetchNews(bool expect)
    {
        // The opposite start makes a decision that never comes visible: the flag would not reach
        // the expected value.
        Nws::shouldShow = !expect;
        const int before = srv->count(NEWS);
        Nws::download();
        // Both conditions are needed: the count shows that this request was made, the flag that
        // its answer was judged. After 20 seconds the opposite of the expectation is returned, so
        // the caller's check fails whichever value it wanted.
        if (!QTest::qWaitFor([&] { return srv->count(NEWS) > before && Nws::shouldShow == expect; }, 20000))
            return !expect;
        return Nws::shouldShow;
    }

private slots:
    void initTestCase()
    {
        srv = new TestHttpServer(this);
        QVERIFY(srv->start());
    }
    void init()
    {
        // A fault set by an earlier test would otherwise still apply, as the server outlives the
        // slots.
        srv->clearFaults();
        Cfg::setSite(srv->base());
    }
    void cleanupTestCase()
    {
        Cfg::setSite({});
        Cfg::setProbe({});
    }

    void newsPlatformAndLanguage_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("show");
        // Platform 1 is Android, 2 is iOS and 0 is every platform; language 1 is Persian, 2 is
        // English and 0 is both. Text that is no number counts as 0, so "x" with an empty language
        // is shown.
        QTest::newRow("android only, on android") << "Android 14" << "fa" << "1" << "0" << true;
        QTest::newRow("android only, on a desktop linux") << "Linux 6.1" << "fa" << "1" << "0" << false;
        QTest::newRow("android only, on ios") << "iPhone OS 17" << "fa" << "1" << "0" << false;
        QTest::newRow("ios only, on ios") << "iPhone OS 17" << "fa" << "2" << "0" << true;
        QTest::newRow("ios only, on android") << "Android 14" << "fa" << "2" << "0" << false;
        QTest::newRow("every platform") << "Windows 11" << "fa" << "0" << "0" << true;
        QTest::newRow("not a number") << "Windows 11" << "en" << "x" << "" << true;
        QTest::newRow("english only, persian interface") << "Linux" << "fa" << "0" << "2" << false;
        QTest::newRow("english only, english interface") << "Linux" << "en" << "0" << "2" << true;
        QTest::newRow("persian only, english interface") << "Linux" << "en" << "0" << "1" << false;
    }
    void newsPlatformAndLanguage()
    {
        QFETCH(QString, os);
        QFETCH(QString, lng);
        QFETCH(QString, platform);
        QFETCH(QString, language);
        QFETCH(bool, show);
        TestEnv env;
        Ops::setOp(os);
        Stn::lng = lng;
        srv->put(NEWS, news(platform, language, "21-3-2016"));
        QCOMPARE(fetchNews(show), show);
        // Holds for the hidden rows too: the parts are kept and the text follows the interface
        // language whatever the decision was.
        QCOMPARE(Nws::rawNwsAry.size(), 6);
        QCOMPARE(Nws::getNwsTxt(), lng == "fa" ? QString("\u062e\u0628\u0631") : QString("News"));
    }

    void newsOpenedOnceIsNotOfferedAgain()
    {
        TestEnv env;
        QVERIFY(!env.storageHas("ZB73/nws.txt"));
        srv->put(NEWS, news("0", "0", "21-3-2016"));
        QVERIFY(fetchNews(true));
        QVERIFY(env.storageHas("ZB73/nws.txt")); // created empty by the first decision
        // Home's badge stores the date exactly as received.
        Fil::writeTxt(Fil::NWS, Nws::rawNwsAry[3]);
        QVERIFY(!fetchNews(false));
        srv->put(NEWS, news("0", "0", "22-3-2016"));
        QVERIFY(fetchNews(true));
        // Dates are compared by their numbers, not as text: "01-02-2016" and "1-2-2016" are one
        // day.
        env.putStorage("ZB73/nws.txt", "01-02-2016");
        srv->put(NEWS, news("0", "0", "1-2-2016"));
        QVERIFY(!fetchNews(false)); // the same day, month and year
    }

    void newsThatIsNoNews_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("error page") << QByteArray("<html>not found</html>") << 200;
        // Splits into five parts, one short of the six that a news text has.
        QTest::newRow("too few fields") << QByteArray("@@@@@0@@@@@0@@@@@1-1-2020@@@@@fa") << 200;
        // The body alone would be shown, so this row fails on the status.
        QTest::newRow("server error") << news("0", "0", "1-1-2020") << 500;
    }
    void newsThatIsNoNews()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        TestEnv env;
        srv->put(NEWS, body);
        TestHttpServer::Fault f;
        f.status = status;
        srv->setFault(NEWS, f);
        QVERIFY(!fetchNews(false));
    }

    void homeIsToldAtOnceOtherScreensAreNot()
    {
        TestEnv env;
        QString onShow = "hme";
        int told = 0;
        Pth::curId = [&] { return onShow; };
        Pth::nwsChanged = [&] { ++told; };
        srv->put(NEWS, news("0", "0", "5-5-2025"));
        QVERIFY(fetchNews(true));
        // Checked without a further wait, so the call has to come along with the decision.
        QCOMPARE(told, 1);
        onShow = "shw";
        // The flag is still raised for another screen; only the call is left out, and the count
        // stays at 1.
        QVERIFY(fetchNews(true));
        QCOMPARE(told, 1);
        Pth::curId = nullptr;
        Pth::nwsChanged = nullptr;
    }

    void noticeOncePerRun_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("fa");
        QTest::addColumn<QString>("en");
        QTest::newRow("two lines") << QByteArray("\xDA\xA9\xD9\x84\xD8\xA7\xD8\xB3\nClass today") << "\u06a9\u0644\u0627\u0633"
                                   << "Class today";
        QTest::newRow("only a line feed") << QByteArray("\n") << "" << "";
        // Without a line feed nothing is taken, not even the Persian half.
        QTest::newRow("one line, no line feed") << QByteArray("only persian") << "" << "";
        QTest::newRow("windows line ends") << QByteArray("fa line\r\nen line\r\n") << "fa line" << "en line";
    }
    void noticeOncePerRun()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, fa);
        QFETCH(QString, en);
        TestEnv env;
        srv->put("/liv/notice.txt", body);
        srv->clearRequests();
        Liv::check();
        QTRY_VERIFY(env.storageHas("ZB73/liv/notice.txt"));
        // The file may exist before its content is complete, so the writer is drained and pending
        // events are delivered before anything is compared.
        FileIo::waitIdle();
        QCoreApplication::processEvents();
        // The stored copy keeps the bytes as served, including the carriage returns that the two
        // texts drop.
        QCOMPARE(env.storageFile("ZB73/liv/notice.txt"), body);
        QCOMPARE(Liv::noteFa, fa);
        QCOMPARE(Liv::noteEn, en);
        Liv::check();
        // A wrong second request needs time to reach the server; counting at once would miss it.
        QTest::qWait(100);
        QCOMPARE(srv->count("/liv/notice.txt"), 1);
        const QString r = srv->requests().value(0);
        // The address ends in "?" and a number from 1 to 100. A missing or unreadable number
        // converts to 0 and fails the lower bound.
        QVERIFY(r.section('?', 1).toInt() >= 1 && r.section('?', 1).toInt() <= 100);
    }

    void failedNoticeIsNotRetried()
    {
        TestEnv env;
        env.putStorage("ZB73/liv/notice.txt", "old fa\nold en"); // an earlier run's file is not read
        TestHttpServer::Fault f;
        f.status = 404;
        srv->setFault("/liv/notice.txt", f);
        srv->clearRequests();
        Liv::check();
        QTRY_COMPARE(srv->count("/liv/notice.txt"), 1);
        // Lets the failure be handled first, so that the second check meets a finished attempt and
        // not one still under way.
        QTest::qWait(100);
        Liv::check();
        QTest::qWait(100);
        QCOMPARE(srv->count("/liv/notice.txt"), 1);
        QVERIFY(Liv::noteFa.isEmpty() && Liv::noteEn.isEmpty());
    }

    void probe()
    {
        TestEnv env;
        QVERIFY(!Int::connected);
        srv->put("/probe", "<html>hello</html>");
        Cfg::setProbe(srv->base() + "probe");
        Int::check();
        QTRY_VERIFY(Int::connected);

        // Listening briefly yields a port that was free, and closing it leaves nobody to answer
        // there. The port is read before close(), because a closed server reports 0.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        Cfg::setProbe(QString("http://127.0.0.1:%1/").arg(closed.serverPort()));
        closed.close();
        Int::check();
        QTRY_VERIFY(!Int::connected);

        // Any answer of the site counts as connected.
        Cfg::setProbe(srv->base() + "missing");
        Int::check();
        QTRY_VERIFY(Int::connected);

        // An outcome that is neither leaves the flag as it was.
        Cfg::setProbe("ftp://127.0.0.1/");
        // The step before left the flag true; from false, an outcome wrongly taken as connected
        // would show.
        Int::connected = false;
        Int::check();
        // No change is expected, so there is nothing to poll for and a fixed wait has to do.
        QTest::qWait(50);
        QVERIFY(!Int::connected);
    }
};

QTEST_MAIN(TstOnline)
#include "tst_online.moc"
