/*
 * Drives the updater through its public calls and judges it by what it leaves in a temporary
 * storage folder. A check asks the local server for a number and, if that is higher, fetches the
 * archive into ZB73/upd; the next restart unpacks it into ZB73/dta. ZB73/log.txt ties the two
 * halves together as "installed@fetched", so 3@4 means that 4 waits while 3 serves. Many tests
 * skip the download and put that state into storage directly. The updater's numbers are static, so
 * each test calls restart() after preparing its storage and before looking at the result.
 */
#include "plat/Cfg.h"
#include "ast/Dta.h"
#include "plat/FileIo.h"
#include "ast/Fil.h"
#include "TestEnv.h"
#include "TestHttpServer.h"
#include "TestZip.h"
#include "FullDisk.h"
#include "LogCapture.h"
#include "ast/Upd.h"
#include <QtTest>

// The whole update cycle against a local server: check and download in one run, install at
// the next start, and every way it can go wrong.
class TstUpd : public QObject {
    Q_OBJECT
    TestHttpServer* srv = nullptr;
    // The server is set up with these bare paths, while the requests it records carry a "?" and a
    // number behind them.
    const QString NUM = "/upd/ver73/num.txt";
    const QString ZIP = "/upd/ver73/dta.zip";

    // Only the chapter table can be varied. The folder entry and the file without content are
    // there so that the install also meets entries that have nothing to write.
    QByteArray goodArchive(const QByteArray& chp = "<quran><exist>yes</exist><v>new</v></quran>")
    {
        return TestZip::make({{"dta/", {}}, {"dta/qrnChp.xml", chp}, {"dta/pge/hme/txt.xml", "<text><exist>yes</exist></text>"},
                              {"dta/empty.txt", {}}});
    }

    // A new run: holders at their start, then start-up's install step.
    void restart()
    {
        // Static values outlive a test, so they go back to their start before the install step
        // reads the log from storage. A restart also lets Upd::check ask the server again, which
        // it does once a run.
        TestEnv::resetHolders();
        Cfg::setSite(srv->base());
        Upd::updDta();
    }

    // Waits until the check has come to rest: no request or file write left in flight.
    void settle(int requests)
    {
        // The number is a total since init(), not since the last call, so a later check in the
        // same test must add to it. The rounds that follow are repeated because a finished reply
        // can start a file write, and the end of that write can in turn queue further events.
        QTRY_VERIFY(srv->requests().size() >= requests);
        for (int i = 0; i < 5; ++i) {
            QTest::qWait(20);
            FileIo::waitIdle();
            QCoreApplication::processEvents();
        }
    }

private slots:
    void initTestCase()
    {
        srv = new TestHttpServer(this);
        QVERIFY(srv->start());
    }
    void init()
    {
        // Runs before each test and each data row, so faults, served files and request totals
        // never carry over from one to the next.
        srv->clearFaults();
        srv->clearRequests();
        srv->remove(NUM);
        srv->remove(ZIP);
    }
    void cleanupTestCase() { Cfg::setSite({}); }

    void fullCycle()
    {
        TestEnv env;
        // Two tables are shipped but the archive brings only one, which shows that the choice
        // between updated and shipped is made file by file.
        env.putData("qrnChp.xml", "<quran><exist>yes</exist><v>shipped</v></quran>");
        env.putData("qrnSsn.xml", "<quran><exist>yes</exist><v>shipped</v></quran>");
        restart();
        // With no log in storage, the first start writes one with both numbers at zero.
        QCOMPARE(env.storageFile("ZB73/log.txt"), QByteArray("0@0"));
        QVERIFY(!env.storageHas("ZB73/dta"));

        // The line end must not spoil the number: the log gets 5, while the saved num.txt keeps
        // the bytes as they were served.
        srv->put(NUM, "5\n");
        srv->put(ZIP, goodArchive());
        Upd::check();
        QTRY_COMPARE(env.storageFile("ZB73/log.txt"), QByteArray("0@5"));
        QVERIFY(env.storageHas("ZB73/upd/dta.zip"));
        QCOMPARE(env.storageFile("ZB73/upd/num.txt"), QByteArray("5\n"));
        QVERIFY(!env.storageHas("ZB73/dta")); // never installed in the run that fetched it
        for (const QString& r : srv->requests()) {
            // Takes what follows the first "?". Text that is no number becomes 0 and so falls
            // outside the range too.
            const int n = r.section('?', 1).toInt();
            QVERIFY2(r.contains('?') && n >= 1 && n <= 100, qPrintable(r));
        }
        Upd::check(); // once a run
        // Two requests are already on record, so the first wait ends at once; the rounds after it
        // give an unwanted third request time to show up.
        settle(2);
        QCOMPARE(srv->requests().size(), 2);

        restart();
        // The install raises the left number to the right one, 0@5 to 5@5, then clears the archive
        // and the unpacking folder but leaves num.txt.
        QCOMPARE(env.storageFile("ZB73/log.txt"), QByteArray("5@5"));
        QCOMPARE(Upd::oldNum, 5);
        QVERIFY(!env.storageHas("ZB73/upd/dta.zip"));
        QVERIFY(!env.storageHas("ZB73/upd/dta"));
        QVERIFY(env.storageHas("ZB73/upd/num.txt"));
        QVERIFY(!env.storageHas("ZB73/dta/empty.txt")); // empty entries are skipped
        QCOMPARE(Dta::readXml("qrnChp.xml").child("v").text(), QString("new"));
        QCOMPARE(Dta::readXml("qrnSsn.xml").child("v").text(), QString("shipped"));

        // The same number again: nothing is fetched.
        const int before = srv->count(ZIP);
        Upd::check();
        // Two requests from the first check and one for the number now make three; a fetch of the
        // archive would be the fourth.
        settle(3);
        QCOMPARE(srv->count(ZIP), before);
        QCOMPARE(env.storageFile("ZB73/log.txt"), QByteArray("5@5"));

        // Update 6 drops qrnChp.xml: afterwards it is read from the shipped set.
        restart();
        srv->put(NUM, "6");
        srv->put(ZIP, TestZip::make({{"dta/qrnSsn.xml", "<quran><exist>yes</exist><v>six</v></quran>"}}));
        Upd::check();
        QTRY_COMPARE(env.storageFile("ZB73/log.txt"), QByteArray("5@6"));
        restart();
        QCOMPARE(env.storageFile("ZB73/log.txt"), QByteArray("6@6"));
        // An install replaces the folder as a whole. Were the new files merged into the old ones,
        // the "new" table of update 5 would still be read here.
        QCOMPARE(Dta::readXml("qrnChp.xml").child("v").text(), QString("shipped"));
        QCOMPARE(Dta::readXml("qrnSsn.xml").child("v").text(), QString("six"));
    }

    void numbersThatFetchNothing_data()
    {
        QTest::addColumn<QByteArray>("num");
        // The rows are measured against a log of 3@3, so only 4 or more would fetch. Text and an
        // empty body must not count as a higher number.
        QTest::newRow("equal") << QByteArray("3");
        QTest::newRow("lower") << QByteArray("2");
        QTest::newRow("not a number") << QByteArray("<html>oops</html>");
        QTest::newRow("empty") << QByteArray();
    }
    void numbersThatFetchNothing()
    {
        QFETCH(QByteArray, num);
        TestEnv env;
        env.putStorage("ZB73/log.txt", "3@3");
        restart();
        srv->put(NUM, num);
        srv->put(ZIP, goodArchive());
        Upd::check();
        settle(1);
        QCOMPARE(srv->count(ZIP), 0);
        QCOMPARE(env.storageFile("ZB73/log.txt"), QByteArray("3@3"));
    }

    void networkFailuresLeaveTheLogAlone_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("dropAfter");
        QTest::addColumn<int>("extraLength");
        // Each row sets one fault and leaves the others neutral: status 200, dropAfter -1,
        // extraLength 0.
        QTest::newRow("number: server error") << NUM << 500 << -1 << 0;
        QTest::newRow("number: not found") << NUM << 404 << -1 << 0;
        QTest::newRow("archive: server error") << ZIP << 503 << -1 << 0;
        QTest::newRow("archive: connection dropped") << ZIP << 200 << 100 << 0;
        QTest::newRow("archive: wrong length") << ZIP << 200 << -1 << 5000;
    }
    void networkFailuresLeaveTheLogAlone()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(int, dropAfter);
        QFETCH(int, extraLength);
        TestEnv env;
        restart();
        srv->put(NUM, "9");
        srv->put(ZIP, goodArchive());
        TestHttpServer::Fault f;
        f.status = status;
        f.dropAfter = dropAfter;
        f.extraLength = extraLength;
        srv->setFault(path, f);
        Upd::check();
        // A failed number ends the cycle after one request; a failing archive is only reached
        // after the number, so it takes two.
        settle(path == ZIP ? 2 : 1);
        QCOMPARE(env.storageFile("ZB73/log.txt"), QByteArray("0@0"));
        QVERIFY(!env.storageHas("ZB73/upd/dta.zip"));
        // With the log still at 0@0 and no archive kept, the next start has nothing to install.
        restart();
        QVERIFY(!env.storageHas("ZB73/dta"));
    }

    void truncatedDownloadIsNeverInstalled()
    {
        TestEnv env;
        env.putData("qrnChp.xml", "<quran><exist>yes</exist><v>shipped</v></quran>");
        restart();
        srv->put(NUM, "2");
        srv->put(ZIP, goodArchive());
        TestHttpServer::Fault f;
        f.truncate = true; // the server sends half the archive as if it were whole
        srv->setFault(ZIP, f);
        Upd::check();
        // The shortened reply is consistent in itself, so the download counts as done and the log
        // moves to 0@2. The damage only shows when the next start unpacks it, and the left number
        // then stays 0.
        QTRY_COMPARE(env.storageFile("ZB73/log.txt"), QByteArray("0@2"));
        restart();
        QCOMPARE(env.storageFile("ZB73/log.txt"), QByteArray("0@2"));
        QVERIFY(!env.storageHas("ZB73/dta"));
        QCOMPARE(Dta::readXml("qrnChp.xml").child("v").text(), QString("shipped"));
    }

    void slowArchiveArrivesWhole()
    {
        TestEnv env;
        restart();
        srv->put(NUM, "1");
        const QByteArray archive = goodArchive();
        srv->put(ZIP, archive);
        TestHttpServer::Fault f;
        f.slowMs = 40;
        srv->setFault(ZIP, f);
        Upd::check();
        QTRY_COMPARE(env.storageFile("ZB73/log.txt"), QByteArray("0@1"));
        // Compares every byte, since the log alone would not show a part lost or doubled on the
        // way.
        QCOMPARE(env.storageFile("ZB73/upd/dta.zip"), archive);
    }

    // A bad archive is refused whole: nothing lands outside the update's own folder, the update
    // installed before keeps serving, and the log stays true to it.
    void badArchivesAreRefusedWhole_data()
    {
        QTest::addColumn<QByteArray>("archive");
        // Where a row includes this valid entry, its "bad" value would turn up in the final read
        // if the archive were unpacked in part.
        const TestZip::Entry ok{"dta/qrnChp.xml", "<quran><exist>yes</exist><v>bad</v></quran>"};
        QTest::newRow("dot-dot") << TestZip::make({ok, {"dta/../../../evil.txt", "x"}});
        QTest::newRow("absolute") << TestZip::make({ok, {"/tmp/evil.txt", "x"}});
        QTest::newRow("leading dot-dot") << TestZip::make({{"../evil.txt", "x"}, ok});
        QTest::newRow("outside dta") << TestZip::make({ok, {"other/evil.txt", "x"}});
        QTest::newRow("link") << TestZip::make({ok, {"dta/link", "/etc/passwd", true}});
        QTest::newRow("backslash") << TestZip::make({ok, {"dta\\..\\evil.txt", "x"}});
        QTest::newRow("no dta folder") << TestZip::make({{"qrnChp.xml", "x"}});
        QTest::newRow("not a zip") << QByteArray("PK\x03\x04 this is not an archive");
        // A zip keeps its directory of entries at the end, so the first half lacks it.
        QTest::newRow("truncated") << goodArchive().left(goodArchive().size() / 2);
        QList<TestZip::Entry> many;
        // The loop includes 4096 and so makes 4097 entries, f0.txt to f4096.txt.
        for (int i = 0; i <= 4096; ++i)
            many.append({QString("dta/f%1.txt").arg(i), "x"});
        QTest::newRow("too many entries") << TestZip::make(many);
    }
    void badArchivesAreRefusedWhole()
    {
        QFETCH(QByteArray, archive);
        // An archive that could not be built would be refused as well, and the row would pass
        // without testing its case.
        QVERIFY(!archive.isEmpty());
        TestEnv env;
        env.putData("qrnChp.xml", "<quran><exist>yes</exist><v>shipped</v></quran>");
        env.putStorage("ZB73/dta/qrnChp.xml", "<quran><exist>yes</exist><v>three</v></quran>");
        // This is the state a download leaves behind: 4 fetched and waiting, 3 installed and
        // serving.
        env.putStorage("ZB73/log.txt", "3@4");
        env.putStorage("ZB73/upd/dta.zip", archive);
        restart();
        QCOMPARE(env.storageFile("ZB73/log.txt"), QByteArray("3@4"));
        QCOMPARE(Upd::oldNum, 3);
        QCOMPARE(Dta::readXml("qrnChp.xml").child("v").text(), QString("three"));
        // The refused archive is deleted although the log keeps its 4, so the next start does not
        // meet it again.
        QVERIFY(!env.storageHas("ZB73/upd/dta.zip"));
        QVERIFY(!env.storageHas("ZB73/upd/dta"));
        // These are the places where a stray entry could land. Counted from ZB73/upd,
        // "../evil.txt" is ZB73/evil.txt, and "dta/../../../evil.txt" is evil.txt at the top of
        // the storage.
        QVERIFY(!env.storageHas("ZB73/evil.txt"));
        QVERIFY(!env.storageHas("evil.txt"));
        QVERIFY(!QFileInfo::exists(QDir(env.storage()).absoluteFilePath("../evil.txt")));
        QVERIFY(!QFileInfo::exists("/tmp/evil.txt"));
        QVERIFY(!env.storageHas("ZB73/upd/other"));
        QVERIFY(!env.storageHas("ZB73/dta/link"));

        // The same run fetches the pending number again, since it is above the installed one.
        srv->put(NUM, "4");
        srv->put(ZIP, goodArchive());
        Upd::check();
        QTRY_VERIFY(env.storageHas("ZB73/upd/dta.zip"));
        settle(0); // the archive is written before its log line: let that land too
        restart();
        QCOMPARE(env.storageFile("ZB73/log.txt"), QByteArray("4@4"));
        QCOMPARE(Dta::readXml("qrnChp.xml").child("v").text(), QString("new"));
    }

    // A disk that fills up during the install, while the entries are unpacked or when the log
    // is written: nothing of the new update serves, the earlier one does, and the log says so.
    void fullDiskInstallsNothing_data()
    {
        QTest::addColumn<long>("room");
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QByteArray>("log");
        // Twenty bytes cannot hold the chapter table, so the first file with content already
        // fails.
        QTest::newRow("while unpacking") << 20L << goodArchive() << QByteArray("3@4");
        // Entries that fit, and a log of five bytes that does not.
        QTest::newRow("while writing the log")
            << 4L << TestZip::make({{"dta/qrnChp.xml", "<a/>"}, {"dta/x.txt", "abcd"}}) << QByteArray("11@12");
    }
    void fullDiskInstallsNothing()
    {
        QFETCH(long, room);
        QFETCH(QByteArray, archive);
        QFETCH(QByteArray, log);
        TestEnv env;
        env.putData("qrnChp.xml", "<quran><exist>yes</exist><v>shipped</v></quran>");
        env.putStorage("ZB73/dta/qrnChp.xml", "<quran><exist>yes</exist><v>three</v></quran>");
        env.putStorage("ZB73/log.txt", log);
        env.putStorage("ZB73/upd/dta.zip", archive);
        // The function returns 1 if both numbers came out equal, which would mean that the install
        // counted as done. The expected 0 says that the update is still pending.
        const int r = FullDisk::run(room, [this] {
            restart();
            return Upd::oldNum == Upd::newNum ? 1 : 0;
        });
        QCOMPARE(r, 0);
        QCOMPARE(env.storageFile("ZB73/log.txt"), log);
        QCOMPARE(Dta::readXml("qrnChp.xml").child("v").text(), QString("three"));
        QVERIFY(!env.storageHas("ZB73/dta/x.txt"));
        QVERIFY(!env.storageHas("ZB73/upd/dta"));
        // Start-up takes a leftover dta.old for an install cut short, so a failed install must not
        // leave one.
        QVERIFY(!env.storageHas("ZB73/dta.old"));
    }

    // An XML table that does not parse (here nested far too deep) makes the whole update
    // refused; the one installed before keeps serving.
    void updateWithABrokenTableIsRefused_data()
    {
        QTest::addColumn<QByteArray>("table");
        // Each opening tag has its closing tag, so this table is well-formed and only its depth
        // can get it refused. The next row has the opposite fault: shallow, but its root is never
        // closed.
        QTest::newRow("nested 150000 deep") << QByteArray("<a>").repeated(150000) + QByteArray("</a>").repeated(150000);
        QTest::newRow("not well-formed") << QByteArray("<qryDta><exist>yes</exist>");
    }
    void updateWithABrokenTableIsRefused()
    {
        QFETCH(QByteArray, table);
        TestEnv env;
        env.putStorage("ZB73/dta/qrnChp.xml", "<quran><exist>yes</exist><v>three</v></quran>");
        env.putStorage("ZB73/log.txt", "3@4");
        // The chapter table is sound, so reading "three" afterwards shows that one broken table
        // holds back the sound ones beside it.
        env.putStorage("ZB73/upd/dta.zip", TestZip::make({{"dta/qrnChp.xml", "<quran><v>four</v></quran>"},
                                                           {"dta/qryDta.xml", table}}));
        // Messages from the row before would otherwise satisfy the check below.
        LogCapture::clear();
        restart();
        QVERIFY(LogCapture::has("Update: table does not parse: dta/qryDta.xml"));
        QCOMPARE(env.storageFile("ZB73/log.txt"), QByteArray("3@4"));
        QCOMPARE(Dta::readXml("qrnChp.xml").child("v").text(), QString("three"));
        QVERIFY(!env.storageHas("ZB73/dta/qryDta.xml"));
        QVERIFY(!env.storageHas("ZB73/upd/dta"));
    }

    void missingArchiveKeepsTheInstalledUpdate()
    {
        TestEnv env;
        env.putStorage("ZB73/dta/qrnChp.xml", "<quran><exist>yes</exist><v>three</v></quran>");
        // The log promises a 4 that is not in ZB73/upd. Start-up must leave both the log and the
        // installed folder as they are, not clear the old update to make way for the new one.
        env.putStorage("ZB73/log.txt", "3@4");
        restart();
        QCOMPARE(env.storageFile("ZB73/log.txt"), QByteArray("3@4"));
        QVERIFY(env.storageHas("ZB73/dta/qrnChp.xml"));
    }

    void garbledLogCountsAsNothingPending()
    {
        TestEnv env;
        env.putStorage("ZB73/log.txt", "x@y@z");
        // A sound archive lies ready, so only the unreadable log, taken as zero for both numbers,
        // keeps it from being installed.
        env.putStorage("ZB73/upd/dta.zip", goodArchive());
        restart();
        QCOMPARE(Upd::oldNum, 0);
        QCOMPARE(Upd::newNum, 0);
        QVERIFY(!env.storageHas("ZB73/dta"));
    }

    void installCutShortIsRepairedAtStart()
    {
        TestEnv env;
        // The earlier update was set aside and the new one never moved in.
        env.putStorage("ZB73/dta.old/qrnChp.xml", "<quran><exist>yes</exist><v>three</v></quran>");
        // Equal numbers mean that no install is pending, so the repair cannot depend on one.
        env.putStorage("ZB73/log.txt", "3@3");
        restart();
        QVERIFY(env.storageHas("ZB73/dta/qrnChp.xml"));
        QVERIFY(!env.storageHas("ZB73/dta.old"));
    }
};

QTEST_MAIN(TstUpd)
#include "tst_upd.moc"
