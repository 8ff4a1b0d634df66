#include "ast/Dta.h"
#include "ast/Evt.h"
#include "ast/Fil.h"
#include "ast/Ofl.h"
#include "ast/Pge.h"
#include "ast/PkgNtv.h"
#include "ast/PkgPlayer.h"
#include "ast/Pth.h"
#include "ast/Sel.h"
#include "ast/ShwPlayer.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "plat/Mpris.h"
#include "plat/Xml.h"
#include "TestEnv.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrl>
#include <QtTest>
#include <memory>

namespace {
QByteArray fixture(const char* name) { return TestEnv::mediaFixture(name); }
}

// The package screen's player over real playback of small MP3 files saved in a package folder
// of the audio store: one file and an end, under either driver.
class TstPkgPlayer : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    QStringList seen;    // "pkg_Player_Event" payloads in order
    QStringList readerSeen; // "snd_Event" payloads
    int footerRefreshes = 0;
    QString screen;

    QString save(const QString& name, const QByteArray& bytes)
    {
        const QString f = Fil::audioRoot() + QStringLiteral("taf/002/") + name;
        QDir().mkpath(QFileInfo(f).absolutePath());
        QFile out(f);
        if (!out.open(QIODevice::WriteOnly))
            return QString();
        out.write(bytes);
        return f;
    }
    bool waitFor(const QString& payload, int n = 1, int ms = 10000)
    {
        return QTest::qWaitFor([&] { return seen.count(payload) >= n; }, ms);
    }
    void play(const QString& file)
    {
        Ofl::sel = 3;
        PkgPlayer::OflFil = file;
        PkgPlayer::load();
    }

private slots:
    void initTestCase() { qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quranvelun-test-bus"); }
    void init()
    {
        env = std::make_unique<TestEnv>();
        seen.clear();
        readerSeen.clear();
        footerRefreshes = 0;
        screen = Pge::P_PkgShw;
        Pth::curId = [this] { return screen; };
        Ofl::ftrUpdate = [this] { ++footerRefreshes; };
        Evt::e.add(Evt::PKG_PLAYER_EVENT, this, [this] { seen << Evt::txt; });
        Evt::e.add(Evt::SND_EVENT, this, [this] { readerSeen << Evt::txt; });
    }
    void cleanup()
    {
        Evt::e.remove(Evt::PKG_PLAYER_EVENT, this);
        Evt::e.remove(Evt::SND_EVENT, this);
        env.reset();
    }

    // A file plays to its end and ends the playback: its selection goes, and the footer is
    // refreshed only while the package screen is on show. Nothing repeats, nothing follows.
    void playsToItsEnd_data()
    {
        QTest::addColumn<bool>("native");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("in-app, package screen") << false << Pge::P_PkgShw << QStringList{"aud_play", "aud_destroy"} << 1;
        QTest::newRow("in-app, help screen") << false << Pge::P_Hlp << QStringList{"aud_play", "aud_destroy"} << 0;
        QTest::newRow("native, package screen") << true << Pge::P_PkgShw << QStringList{"aud_play", "aud_destroy"} << 1;
        QTest::newRow("native, help screen") << true << Pge::P_Hlp << QStringList{"aud_play", "aud_destroy"} << 0;
    }
    void playsToItsEnd()
    {
        QFETCH(bool, native);
        QFETCH(QString, current);
        QFETCH(QStringList, expected);
        QFETCH(int, refreshes);
        Snd::ntvPly = native;
        play(save("002_255.mp3", fixture("tone1s.mp3")));
        QVERIFY(waitFor("aud_play"));
        QVERIFY(Snd::playSession);
        screen = current;
        QVERIFY(waitFor("aud_destroy", 1, 15000));
        QTest::qWait(400); // anything late
        QCOMPARE(seen, expected);
        QCOMPARE(Ofl::sel, 0u);
        QCOMPARE(footerRefreshes, refreshes);
        QVERIFY(!Snd::playSession && Snd::isPause);
        QCOMPARE(Snd::plyPos, 0.0);
        QVERIFY(readerSeen.isEmpty()); // the reader hears nothing of it
    }

    // Pause, resume and seek, under either driver; the native route stays at the normal rate
    // after the reader's speed was set to fast, and reports 200 ms late, in order.
    void controls_data()
    {
        QTest::addColumn<bool>("native");
        QTest::newRow("in-app") << false;
        QTest::newRow("native") << true;
    }
    void controls()
    {
        QFETCH(bool, native);
        Snd::ntvPly = native;
        Snd::speed = 1.375;
        play(save("002_255.mp3", fixture("tone3s.mp3")));
        QVERIFY(waitFor("aud_play"));
        QTRY_VERIFY_WITH_TIMEOUT(PkgPlayer::position() > 0, 20000);
        QVERIFY(PkgPlayer::duration() > 2500);
        PkgPlayer::pause();
        QVERIFY(waitFor("aud_pause"));
        QVERIFY(Snd::isPause);
        PkgPlayer::play();
        QVERIFY(waitFor("aud_play", 2));
        PkgPlayer::seek(1000);
        QVERIFY(waitFor("aud_play", 3));
        QVERIFY(!Snd::isPause);
        if (native)
            QCOMPARE(Mpris::instance()->rate(), 1.0);
        // A seek at or past the end of the in-app sound is ignored; a move back within the
        // first 15 s starts from the beginning.
        if (!native) {
            PkgPlayer::seek(PkgPlayer::duration());
            QCOMPARE(seen.count("aud_play"), 3);
        }
        const double before = PkgPlayer::position();
        QVERIFY(before >= 1000);
        PkgPlayer::move("<");
        QVERIFY(waitFor("aud_play", 4));
        QVERIFY(PkgPlayer::position() < before);
        PkgPlayer::stop();
        QVERIFY(waitFor("aud_destroy"));
        QTest::qWait(300);
        QCOMPARE(seen, (QStringList{"aud_play", "aud_pause", "aud_play", "aud_play", "aud_play", "aud_destroy"}));
        QVERIFY(!Snd::playSession);
    }

    // The in-app driver holds no sound at the start of a run: the first load sends nothing
    // before its start; a load while a sound is held ends that one first.
    void inAppLoads()
    {
        Snd::ntvPly = false;
        const QString f = save("002_255.mp3", fixture("tone3s.mp3"));
        play(f);
        QVERIFY(waitFor("aud_play"));
        QCOMPARE(seen, QStringList{"aud_play"});
        play(f);
        QVERIFY(waitFor("aud_play", 2));
        QCOMPARE(seen, (QStringList{"aud_play", "aud_destroy", "aud_play"}));
        PkgPlayer::destroy();
        QCOMPARE(seen.last(), QString("aud_destroy"));
    }

    // A file that cannot be played: in the app the playback just ends ("aud_destroy", no
    // error); the native player reports "aud_error", gives the native route up for the run and
    // saves that, and leaves the panel to the stop control, which the in-app driver answers.
    // A package's file is never deleted for it.
    void badFile_data()
    {
        QTest::addColumn<bool>("native");
        QTest::addColumn<QString>("ending");
        QTest::newRow("in-app") << false << "aud_destroy";
        QTest::newRow("native") << true << "aud_error";
    }
    void badFile()
    {
        QFETCH(bool, native);
        QFETCH(QString, ending);
        Snd::ntvPly = native;
        const QString f = save("002_255.mp3", fixture("corrupt.mp3"));
        play(f);
        QVERIFY(waitFor(ending));
        QTest::qWait(400);
        // The native load itself succeeds, and its start is reported before the error is known.
        seen.removeAll("aud_play");
        QCOMPARE(seen, QStringList{ending});
        QVERIFY(!Snd::ntvPly);
        QVERIFY(!Snd::playSession);
        QVERIFY(QFileInfo::exists(f));
        if (native) {
            QCOMPARE(Fil::readAry(Fil::STN).value(3), QString("false"));
            PkgPlayer::play();
            PkgPlayer::pause();
            QCOMPARE(seen, QStringList{ending});
            PkgPlayer::stop();
            QCOMPARE(seen, (QStringList{"aud_error", "aud_destroy"}));
        }
    }

    // The lock-screen title: chapter and verse from the file's name, then the open package's
    // kind; an old session package's file shows its first verse.
    void lockScreenTitle_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("complete commentary") << "/a/taf/002/002_255.mp3" << "Com" << "2:255 - Com";
        QTest::newRow("session package") << "/a/ssn/002/002_255_260.mp3" << "Ssn" << "2:255 - Ssn";
        QTest::newRow("first verse") << "/a/eng/114/114_001.mp3" << "Eng" << "114:1 - Eng";
        QTest::newRow("no numbers") << "/a/eng/x.mp3" << "Eng" << "Eng";
    }
    void lockScreenTitle()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QFETCH(QString, title);
        Sel::pkgFilTyp = kind;
        QCOMPARE(PkgNtv::title(file), title);
    }

    // The details of a playing package file reach the desktop with the app's picture; the
    // remote commands go to the package player, not to the reader's stopped one.
    void remoteAndDetails()
    {
        Dta::pge.insert("pkgShw", Xml::parse("<text><exist>yes</exist><lockscreen><artist><en>A. Reader</en>"
                                             "</artist></lockscreen></text>"));
        Stn::lng = "en";
        Sel::pkgFilTyp = "Com";
        Snd::ntvPly = true;
        // The reader played and stopped: its native player stays loaded.
        const QString reader = save("002_254.mp3", fixture("tone3s.mp3"));
        ShwPlayer::load(reader);
        QVERIFY(QTest::qWaitFor([&] { return readerSeen.contains("snd_Started_To_Play"); }, 10000));
        ShwPlayer::stop();
        readerSeen.clear();
        play(save("002_255.mp3", fixture("tone3s.mp3")));
        QVERIFY(waitFor("aud_play"));
        // The details come 550 ms after the start, the subscription 500 ms after the making.
        Mpris* m = Mpris::instance();
        QTRY_COMPARE_WITH_TIMEOUT(m->metadata().value("xesam:title").toString(), QString("2:255 - Com"), 20000);
        const QVariantMap md = m->metadata();
        QCOMPARE(md.value("xesam:artist").toStringList(), QStringList{"A. Reader"});
        const QUrl art(md.value("mpris:artUrl").toString());
        QVERIFY(art.isLocalFile());
        QVERIFY(!QImage(art.toLocalFile()).isNull());
        m->dispatch(Mpris::Command::Pause);
        QVERIFY(waitFor("aud_pause"));
        m->dispatch(Mpris::Command::Play);
        QVERIFY(waitFor("aud_play", 2));
        m->dispatch(Mpris::Command::SkipBackward);
        QVERIFY(waitFor("aud_play", 3));
        QTest::qWait(300);
        QVERIFY(readerSeen.isEmpty());
        PkgPlayer::destroy();
        QVERIFY(waitFor("aud_destroy"));
    }
};

QTEST_MAIN(TstPkgPlayer)
#include "tst_pkg_player.moc"
