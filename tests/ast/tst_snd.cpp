#include "ast/Dta.h"
#include "ast/Dwn.h"
#include "ast/Evt.h"
#include "ast/Fil.h"
#include "ast/Int.h"
#include "ast/Sel.h"
#include "ast/ShwNtv.h"
#include "ast/ShwPlayer.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "ast/Tmr.h"
#include "ast/Url.h"
#include "plat/Alarm.h"
#include "plat/Clock.h"
#include "plat/MediaPlayer.h"
#include "plat/Mpris.h"
#include "plat/NativePlayer.h"
#include "plat/StoragePermission.h"
#include "plat/Xml.h"
#include "TestEnv.h"
#include "TestHttpServer.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QUrl>
#include <QtTest>
#include <memory>

namespace {
QByteArray fixture(const char* name) { return TestEnv::mediaFixture(name); }
// A chapter of three verses.
constexpr unsigned CH = 103;
}

// The verse audio controller with its players over real playback of 1 s MP3 files, the verse
// download against a server on 127.0.0.1.
class TstSnd : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    TestHttpServer* srv = nullptr;
    QStringList seen; // "snd_…", "dwn_…" and "shw_Update", in the order the bus gave them
    QList<qint64> stamps; // when each came, ms
    QElapsedTimer clock;

    void store(unsigned ver, const QByteArray& bytes, const QString& kind = QString())
    {
        const QString f = Fil::find(CH, ver, kind);
        QDir().mkpath(QFileInfo(f).absolutePath());
        QFile out(f);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    void serve(unsigned ver, const QByteArray& bytes)
    {
        srv->put(QUrl(Url::getDwnUrl(Stn::shwTyp, CH, ver)).path(), bytes);
    }
    bool waitFor(const QString& payload, int n = 1, int ms = 10000)
    {
        return QTest::qWaitFor([&] { return seen.count(payload) >= n; }, ms);
    }
    QStringList since(qsizetype from) const { return seen.mid(from); }
    void note(const QString& what)
    {
        seen << what;
        stamps << clock.elapsed();
    }

private slots:
    void initTestCase() { qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quranvelun-test-bus"); }
    void init()
    {
        env = std::make_unique<TestEnv>();
        srv = new TestHttpServer(this);
        QVERIFY(srv->start());
        qputenv("QURANVELUN_AUDIO", srv->base().toUtf8());
        Stn::shwTyp = Snd::TYPE_TAF;
        Sel::chpNum = CH;
        Sel::verNum = 1;
        seen.clear();
        stamps.clear();
        clock.start();
        // Added first, as the reader's listeners are when it opens before the session.
        Evt::e.add(Evt::SND_EVENT, this, [this] { note(Evt::txt); });
        Evt::e.add(Evt::DWN_EVENT, this, [this] { note(Evt::txt); });
        Evt::e.add(Evt::SHW_UPDATE, this, [this] { note(Evt::SHW_UPDATE); });
    }
    void cleanup()
    {
        Evt::e.remove(Evt::SND_EVENT, this);
        Evt::e.remove(Evt::DWN_EVENT, this);
        Evt::e.remove(Evt::SHW_UPDATE, this);
        Clock::setManual(false);
        env.reset(); // every holder back at its start, nothing of the session left to come
        delete srv;
    }

    // Continuous play over a three-verse chapter stored whole: the reader moves on verse by
    // verse ("shw_Update" before "snd_Play_Finished") and playback stops at the chapter's end.
    // A false end of the backend (the end reported as a verse starts) skips nothing: the
    // verse is loaded again and plays whole, and the notices are the same.
    void continuousPlay_data()
    {
        QTest::addColumn<bool>("native");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("falseEnds");
        const QStringList lcl1{"snd_Load", "snd_Destroy", "snd_Started_To_Play", "snd_Play"};
        const QStringList lcl{"snd_Load", "snd_Destroy", "snd_Started_To_Play", "snd_Play"};
        const QStringList next{"shw_Update", "snd_Play_Finished"};
        const QStringList lclAll = lcl1 + next + lcl + next + lcl + QStringList{"snd_Stop", "snd_Destroy"};
        QTest::newRow("in-app") << false << lclAll << 0;
        QTest::newRow("in-app, a false end") << false << lclAll << 1;
        // The native player reports 200 ms late; a replaced player's "snd_Destroy" comes
        // before the new one's start.
        const QStringList ntv{"snd_Load", "snd_Destroy", "snd_Started_To_Play"};
        const QStringList ntvAll = QStringList{"snd_Load", "snd_Started_To_Play"} + next + ntv + next + ntv
            + QStringList{"snd_Stop", "snd_Reset"};
        QTest::newRow("native") << true << ntvAll << 0;
        QTest::newRow("native, a false end") << true << ntvAll << 1;
    }
    void continuousPlay()
    {
        QFETCH(bool, native);
        QFETCH(QStringList, expected);
        QFETCH(int, falseEnds);
        Snd::ntvPly = native;
        for (unsigned v = 1; v <= 3; ++v)
            store(v, fixture("tone1s.mp3"));
        MediaPlayer::simulateFalseEnds(falseEnds);
        const auto clear = qScopeGuard([] { MediaPlayer::simulateFalseEnds(0); });
        Snd::load(CH, 1);
        QVERIFY(waitFor(native ? "snd_Reset" : "snd_Stop", 1, 15000));
        // Each verse of a second played whole: from its start (reported up to 200 ms late by
        // the native player) to its end; a busy machine only makes it longer.
        qint64 started = -1;
        for (qsizetype i = 0; i < seen.size(); ++i) {
            if (seen.at(i) == "snd_Started_To_Play")
                started = stamps.at(i);
            if (seen.at(i) == "shw_Update" || seen.at(i) == "snd_Stop") {
                QVERIFY(started >= 0);
                QVERIFY2(stamps.at(i) - started > 700, qPrintable(QString::number(stamps.at(i) - started)));
            }
        }
        QTest::qWait(300); // anything late
        QCOMPARE(seen, expected);
        QCOMPARE(Sel::verNum, 3u);
        QCOMPARE(Snd::ver, 3u);
        QVERIFY(!Snd::playSession && Snd::isPause);
        QCOMPARE(srv->requests().size(), 0); // all stored: nothing fetched
    }

    // Only the first verse stored: each verse fetches the next one ahead while it plays, and
    // the chapter plays through with one request per verse.
    void fetchAhead()
    {
        store(1, fixture("tone1s.mp3"));
        serve(2, fixture("tone1s.mp3"));
        serve(3, fixture("tone1s.mp3"));
        Snd::load(CH, 1);
        QCOMPARE(seen.mid(0, 3), (QStringList{"snd_Load", "snd_Destroy", "dwn_Load"}));
        QCOMPARE(Dwn::ver, 2u);
        QVERIFY(waitFor("snd_Stop", 1, 15000));
        QCOMPARE(seen.count("snd_Started_To_Play"), 3);
        QCOMPARE(seen.count("dwn_Saved"), 2);
        QCOMPARE(seen.count("dwn_Error"), 0);
        // The download ahead is saved while its verse before plays, so the next starts at once.
        QVERIFY(seen.indexOf("dwn_Saved") < seen.indexOf("snd_Play_Finished"));
        QCOMPARE(srv->requests().size(), 2);
        QVERIFY(!Fil::notExist(CH, 2) && !Fil::notExist(CH, 3));
    }

    // The end of a verse repeats a recitation as often as set, continuous play or not; other
    // kinds never repeat.
    void recitationRepeat_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<unsigned>("repeats");
        QTest::addColumn<int>("plays");
        QTest::newRow("recitation, twice more") << Snd::TYPE_QRY << 2u << 3;
        QTest::newRow("recitation, once more") << Snd::TYPE_QRY << 1u << 2;
        QTest::newRow("commentary never repeats") << Snd::TYPE_TAF << 2u << 1;
    }
    void recitationRepeat()
    {
        QFETCH(QString, kind);
        QFETCH(unsigned, repeats);
        QFETCH(int, plays);
        Stn::shwTyp = kind;
        Stn::arbRpt = repeats;
        Stn::plyCon = "No";
        Stn::qryNum = 1;
        store(1, fixture("tone1s.mp3"), kind);
        Snd::load(CH, 1);
        QVERIFY(waitFor("snd_Stop", 1, 15000));
        QCOMPARE(seen.count("snd_Play"), plays);
        QCOMPARE(Snd::ttlPlayed, unsigned(plays - 1));
        QCOMPARE(seen.count("shw_Update"), 0);
        QCOMPARE(Sel::verNum, 1u);
    }

    // What a load chooses, before anything plays: the stored file above 700 bytes that is an
    // MP3, else a download; the download ahead only under continuous play before the last verse.
    void loadChooses_data()
    {
        QTest::addColumn<unsigned>("verse");
        QTest::addColumn<QByteArray>("stored"); // null: none
        QTest::addColumn<QString>("plyCon");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<unsigned>("fetched"); // the verse asked for; 0 none
        const QByteArray at700 = TestEnv::mp3Like(700, 'x'), at701 = TestEnv::mp3Like(701, 'x');
        QTest::newRow("700 bytes: fetched again") << 1u << at700 << "Yes" << QStringList{"snd_Load", "dwn_Load"} << 1u;
        QTest::newRow("701 bytes: played, next ahead") << 1u << at701 << "Yes"
            << QStringList{"snd_Load", "snd_Destroy", "dwn_Load"} << 2u;
        QTest::newRow("an error page: fetched again") << 1u << TestEnv::htmlPage(3000) << "Yes"
            << QStringList{"snd_Load", "dwn_Load"} << 1u;
        QTest::newRow("none: fetched") << 2u << QByteArray() << "Yes" << QStringList{"snd_Load", "dwn_Load"} << 2u;
        QTest::newRow("continuous play off: nothing ahead") << 1u << at701 << "No"
            << QStringList{"snd_Load", "snd_Destroy"} << 0u;
        QTest::newRow("last verse: nothing ahead") << 3u << at701 << "Yes" << QStringList{"snd_Load", "snd_Destroy"} << 0u;
        QTest::newRow("past the last verse") << 4u << QByteArray() << "Yes" << QStringList{"snd_Load", "snd_Destroy"} << 0u;
    }
    void loadChooses()
    {
        QFETCH(unsigned, verse);
        QFETCH(QByteArray, stored);
        QFETCH(QString, plyCon);
        QFETCH(QStringList, expected);
        QFETCH(unsigned, fetched);
        Stn::plyCon = plyCon;
        if (!stored.isNull())
            store(verse, stored);
        Snd::load(CH, verse);
        QCOMPARE(seen, expected);
        QCOMPARE(Dwn::ver, fetched);
        QCOMPARE(Snd::ver, std::min(verse, 3u));
        Snd::destroy();
    }

    // A stored file older than its session's date is removed and fetched again, once a probe
    // has succeeded in this run; the same file is not removed twice in a row. One that cannot
    // be removed is not played either: the verse is fetched again.
    void staleFile_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("before"); // the file renewed last: "this", another kind's, none
        QTest::addColumn<bool>("locked");    // the file cannot be removed
        QTest::addColumn<bool>("renewed");
        QTest::newRow("outdated") << "2027-06-01" << true << "" << false << true;
        QTest::newRow("no probe succeeded") << "2027-06-01" << false << "" << false << false;
        QTest::newRow("session date to come") << "2027-04-01" << true << "" << false << false;
        QTest::newRow("renewed just before") << "2027-06-01" << true << "this" << false << false;
        // Files of the other kinds have the same name: they are renewed all the same.
        QTest::newRow("same name of another kind renewed before") << "2027-06-01" << true << Snd::TYPE_VER << false << true;
        QTest::newRow("cannot be removed") << "2027-06-01" << true << "" << true << true;
    }
    void staleFile()
    {
        QFETCH(QString, now);
        QFETCH(bool, connected);
        QFETCH(QString, before);
        QFETCH(bool, locked);
        QFETCH(bool, renewed);
        // The file is made now; its session is dated later; the clock stands after that.
        Dta::qrnSsn = Xml::parse("<qrnSsn><ssn><chp>103</chp><verAz>1</verAz><verTa>3</verTa>"
                                 "<date>2027-5-1</date></ssn></qrnSsn>");
        store(1, fixture("tone1s.mp3"));
        const QString f = Fil::find(CH, 1);
        if (locked && QProcess::execute("chattr", {"+i", f}) != 0)
            QSKIP("no immutable files here");
        const auto unlock = qScopeGuard([&] {
            if (locked)
                QProcess::execute("chattr", {"-i", f});
        });
        Clock::setManual(true);
        Clock::setNow(QDateTime(QDate::fromString(now, Qt::ISODate), QTime(12, 0)));
        Int::connected = connected;
        if (!before.isEmpty())
            Snd::lastDeleted = before == "this" ? f : Fil::find(CH, 1, before);
        Snd::load(CH, 1);
        QCOMPARE(QFileInfo::exists(f), !renewed || locked);
        QCOMPARE(seen.value(1), renewed ? QString("dwn_Load") : QString("snd_Destroy"));
        QCOMPARE(Dwn::ver, renewed ? 1u : 2u);
        QCOMPARE(Snd::fil, renewed ? Fil::getNull() : f);
        QCOMPARE(Snd::lastDeleted.isEmpty(), locked || !renewed ? before.isEmpty() : false);
        Snd::destroy();
    }

    // A file that is no MP3: "snd_Error", the file removed and fetched again at the next play.
    // Under the native player the error also turns the native player off, and it is saved.
    void badFile_data()
    {
        QTest::addColumn<bool>("native");
        QTest::newRow("in-app") << false;
        QTest::newRow("native") << true;
    }
    void badFile()
    {
        QFETCH(bool, native);
        Snd::ntvPly = native;
        Stn::plyCon = "No";
        store(1, TestEnv::mp3Like(10) + fixture("corrupt.mp3")); // an MP3 by its start only
        Snd::load(CH, 1);
        QVERIFY(waitFor("snd_Error"));
        QVERIFY(!Snd::playSession);
        QVERIFY(Fil::notExist(CH, 1));
        QVERIFY(!Snd::ntvPly);
        const QStringList saved = Fil::readAry(Fil::STN);
        if (native)
            QCOMPARE(saved.value(3), QString("false"));
        else
            QVERIFY(saved.isEmpty()); // nothing to save
        // The next play fetches the verse and plays it in the app.
        serve(1, fixture("tone1s.mp3"));
        seen.clear();
        Snd::load(CH, 1);
        QCOMPARE(seen.value(1), QString("dwn_Load"));
        QVERIFY(waitFor("snd_Stop"));
        QCOMPARE(seen.count("snd_Started_To_Play"), 1);
        QCOMPARE(srv->requests().size(), 1);
    }

    // After destroy nothing of the session comes but the player's "snd_Destroy": no start,
    // no end of the verse, no download report, and no file of the download.
    void destroyLeavesNothing_data()
    {
        QTest::addColumn<bool>("native");
        QTest::addColumn<bool>("playing"); // otherwise downloading
        QTest::newRow("in-app, playing") << false << true;
        QTest::newRow("native, just loaded") << true << true;
        QTest::newRow("downloading") << false << false;
    }
    void destroyLeavesNothing()
    {
        QFETCH(bool, native);
        QFETCH(bool, playing);
        Snd::ntvPly = native;
        if (playing) {
            store(1, fixture("tone1s.mp3"));
            serve(2, fixture("tone1s.mp3"));
        } else {
            serve(1, fixture("tone1s.mp3"));
            TestHttpServer::Fault slow;
            slow.slowMs = 50;
            srv->setFault(QUrl(Url::getDwnUrl(Stn::shwTyp, CH, 1)).path(), slow);
        }
        Snd::load(CH, 1);
        if (playing && !native)
            QVERIFY(waitFor("snd_Play"));
        else
            QTest::qWait(100);
        const qsizetype at = seen.size();
        Snd::destroy();
        QTest::qWait(1800); // past the verse's end and every delay
        QCOMPARE(since(at), QStringList{"snd_Destroy"});
        QVERIFY(!Snd::playSession && Snd::isPause);
        QCOMPARE(ShwPlayer::position(), 0.0);
        if (!playing)
            QVERIFY(Fil::notExist(CH, 1));
    }

    // The end of a file tests the session's own verse for the chapter's end, and moves the
    // reader's verse on only while the reader is in the session's chapter.
    void endOfFileKeepsToTheSession_data()
    {
        QTest::addColumn<unsigned>("sessionVer");
        QTest::addColumn<unsigned>("readerChp");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<unsigned>("readerVer");
        QTest::newRow("reader in the chapter") << 1u << CH << QStringList{"shw_Update", "snd_Play_Finished"} << 2u;
        QTest::newRow("reader elsewhere") << 1u << 2u << QStringList{"shw_Update", "snd_Play_Finished"} << 5u;
        QTest::newRow("the session's last verse") << 3u << 2u << QStringList{"snd_Destroy"} << 5u;
    }
    void endOfFileKeepsToTheSession()
    {
        QFETCH(unsigned, sessionVer);
        QFETCH(unsigned, readerChp);
        QFETCH(QStringList, expected);
        QFETCH(unsigned, readerVer);
        Snd::chp = CH;
        Snd::ver = sessionVer;
        Sel::chpNum = readerChp;
        Sel::verNum = 5;
        Snd::mp3PlayFinished();
        QCOMPARE(seen, expected);
        QCOMPARE(Sel::verNum, readerVer);
    }

    // Only the download the session waits for plays: same chapter, verse and kind.
    void savedDownloadOfTheSession_data()
    {
        QTest::addColumn<unsigned>("chp");
        QTest::addColumn<unsigned>("ver");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("loads");
        QTest::newRow("the verse waited for") << CH << 2u << Snd::TYPE_TAF << true;
        QTest::newRow("same verse of another chapter") << 2u << 2u << Snd::TYPE_TAF << false;
        QTest::newRow("another kind") << CH << 2u << Snd::TYPE_QRY << false;
        QTest::newRow("the verse ahead") << CH << 3u << Snd::TYPE_TAF << false;
    }
    void savedDownloadOfTheSession()
    {
        QFETCH(unsigned, chp);
        QFETCH(unsigned, ver);
        QFETCH(QString, kind);
        QFETCH(bool, loads);
        Snd::load(CH, 2); // not stored: fetched, from a closed port
        Dwn::close();
        seen.clear();
        Dwn::chp = chp;
        Dwn::ver = ver;
        Dwn::kind = kind;
        Evt::send(Evt::DWN_EVENT, Dwn::DWN_SAVED);
        QCOMPARE(seen.contains("snd_Load"), loads);
        Snd::destroy();
    }

    // A call pauses playback and its end resumes it, but not a pause the user made before.
    void interruptions_data()
    {
        QTest::addColumn<bool>("native");
        QTest::addColumn<bool>("userPaused");
        QTest::newRow("in-app") << false << false;
        QTest::newRow("in-app, paused before the call") << false << true;
        QTest::newRow("native") << true << false;
        QTest::newRow("native, paused before the call") << true << true;
    }
    void interruptions()
    {
        QFETCH(bool, native);
        QFETCH(bool, userPaused);
        Snd::ntvPly = native;
        Stn::plyCon = "No";
        store(1, fixture("tone3s.mp3"));
        Snd::load(CH, 1);
        QVERIFY(waitFor(native ? "snd_Started_To_Play" : "snd_Play"));
        if (userPaused) {
            Snd::pause();
            QVERIFY(Snd::isPause);
        }
        NativePlayer::simulateInterruption(true);
        QVERIFY(Snd::isPause);
        NativePlayer::simulateInterruption(false);
        QCOMPARE(Snd::isPause, userPaused);
        Snd::destroy();
    }

    // A verse loaded after a native stop is heard to its end: the stopped player, no longer
    // listened to, gives way to a new one.
    void nativeStopThenLoad()
    {
        Snd::ntvPly = true;
        Stn::plyCon = "No";
        store(1, fixture("tone1s.mp3"));
        Snd::load(CH, 1);
        QVERIFY(waitFor("snd_Started_To_Play"));
        Snd::stop();
        QCOMPARE(seen.last(), QString("snd_Stop"));
        Snd::load(CH, 1);
        QVERIFY(waitFor("snd_Stop", 2, 10000)); // the end of the verse
        QCOMPARE(seen.count("snd_Started_To_Play"), 2);
        QCOMPARE(seen.count("snd_Destroy"), 1); // the stopped player
    }

    // The native route plays at the chosen speed and takes a new one while playing.
    void nativeSpeed()
    {
        Snd::ntvPly = true;
        Snd::speed = 1.375;
        Stn::plyCon = "No";
        store(1, fixture("tone3s.mp3"));
        Snd::load(CH, 1);
        QVERIFY(waitFor("snd_Started_To_Play"));
        Mpris* m = Mpris::instance();
        QVERIFY(m);
        QCOMPARE(m->rate(), 1.375);
        Snd::speed = 1;
        ShwPlayer::setSpeed(1);
        QCOMPARE(m->rate(), 1.0);
        Snd::speed = 1.375;
        ShwPlayer::setSpeed(1.375);
        // A pause undone at once is not reported after the resume's report.
        qsizetype at = seen.size();
        Snd::pause();
        Snd::play();
        QVERIFY(waitFor("snd_Play"));
        QTest::qWait(150);
        QCOMPARE(since(at), QStringList{"snd_Play"});
        // Paused and resumed, the player keeps the speed.
        Snd::pause();
        QVERIFY(waitFor("snd_Pause"));
        Snd::play();
        QVERIFY(waitFor("snd_Play", 2));
        QCOMPARE(m->rate(), 1.375);
        QTRY_VERIFY_WITH_TIMEOUT(ShwPlayer::position() > 0, 20000);
        QVERIFY(waitFor("snd_Stop", 1, 10000));
        QVERIFY(Snd::ntvPly);
        QCOMPARE(seen.count("snd_Error"), 0);
    }

    // The lock-screen title names chapter and verse from the file's name and the kind's label.
    void lockScreenTitle_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::newRow("recitation") << Snd::TYPE_QRY << "/a/qry/3/002255.mp3" << "2:255 - Qari";
        QTest::newRow("complete commentary") << Snd::TYPE_TAF << "/a/ssn/001/001_007.mp3" << "1:7 - Com.";
        QTest::newRow("English reading") << Snd::TYPE_VER << "/a/eng/001/001_007.mp3" << "1:7 - Sum.";
    }
    void lockScreenTitle()
    {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        QFETCH(QString, title);
        Dta::pge.insert("shw", Xml::parse("<text><exist>yes</exist><sndSel><short><btnTaf><en>Com.</en></btnTaf>"
                                          "<btnVer><en>Sum.</en></btnVer><btnQry><en>Qari</en></btnQry>"
                                          "</short></sndSel></text>"));
        Stn::lng = "en";
        Stn::shwTyp = kind;
        QCOMPARE(ShwNtv::title(file), title);
    }

    // The sleep timer on the test clock: it starts with the first file under continuous play,
    // later files do not restart it, and when it runs out the session ends and the alarm sounds.
    void sleepTimer_data()
    {
        QTest::addColumn<QString>("plyCon");
        QTest::addColumn<bool>("destroyFirst");
        QTest::addColumn<bool>("fires");
        QTest::newRow("continuous play off") << "No" << false << false;
        QTest::newRow("stopped by destroy") << "Yes" << true << false;
        QTest::newRow("runs out") << "Yes" << false << true;
    }
    void sleepTimer()
    {
        QFETCH(QString, plyCon);
        QFETCH(bool, destroyFirst);
        QFETCH(bool, fires);
        QVERIFY(!Alarm::instance()->isPlaying());
        Clock::setManual(true);
        Stn::plyCon = plyCon;
        Stn::timMin = 15;
        store(1, fixture("tone1s.mp3"));
        store(2, fixture("tone1s.mp3"));
        Snd::load(CH, 1);
        QCOMPARE(Tmr::running(), plyCon == "Yes");
        Clock::advance(10 * 60000);
        Snd::load(CH, 2); // no new countdown
        if (destroyFirst)
            Snd::destroy();
        const qsizetype at = seen.size();
        Clock::advance(5 * 60000 - 1);
        QCOMPARE(since(at), QStringList());
        Clock::advance(1);
        QCOMPARE(since(at), fires ? QStringList{"snd_Destroy"} : QStringList());
        QVERIFY(!Tmr::running());
        QCOMPARE(Alarm::instance()->isPlaying(), fires);
    }
};

QTEST_MAIN(TstSnd)
#include "tst_snd.moc"
