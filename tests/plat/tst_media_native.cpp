#include "plat/Alarm.h"
#include "plat/MediaPlayer.h"
#include "plat/Mpris.h"
#include "plat/NativePlayer.h"
#include <QSignalSpy>
#include <QtTest>

namespace {
QString fixture(const char* name) { return QStringLiteral(QV_SOURCE_DIR "/tests/fixtures/media/") + QLatin1String(name); }
const NativePlayer::Options PLAYING{true, true};
}

// The native media-player service over real playback of small MP3 files, headless, with no
// session bus (everything must work without one).
class TstMediaNative : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quranvelun-test-bus");
    }

    void playsToTheEndOfTheFile()
    {
        NativePlayer p(PLAYING);
        QSignalSpy end(&p, &NativePlayer::endOfFile), err(&p, &NativePlayer::error);
        QVERIFY(p.load(fixture("tone1s.mp3")));
        QCOMPARE(p.duration(), 0.0); // not known until the file has pre-rolled
        QVERIFY(p.play());
        QVERIFY(end.wait(10000));
        QCOMPARE(err.count(), 0);
        QVERIFY2(p.duration() > 0.9 && p.duration() < 1.3, qPrintable(QString::number(p.duration())));
        QVERIFY(p.position() > p.duration() - 0.15);
        QCOMPARE(end.count(), 1);
        // The repeat of a recitation: back to 0 and play again after the end.
        QVERIFY(p.seek(0));
        QVERIFY(p.play());
        QVERIFY(end.wait(10000));
        QCOMPARE(err.count(), 0);
    }

    void failuresAtOnceAndReported_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<bool>("mayPlay");
        QTest::newRow("missing file") << fixture("none.mp3") << false << false;
        QTest::newRow("a folder") << fixture("") << false << false;
        QTest::newRow("empty path") << QString() << false << false;
        QTest::newRow("random bytes") << fixture("corrupt.mp3") << true << false;
        // The backend reads the length of this short file only now and then: it either plays
        // or fails, never waits for ever.
        QTest::newRow("length hard to read") << fixture("short.mp3") << true << true;
    }
    void failuresAtOnceAndReported()
    {
        QFETCH(QString, path);
        QFETCH(bool, loads);
        QFETCH(bool, mayPlay);
        NativePlayer p(PLAYING);
        QSignalSpy end(&p, &NativePlayer::endOfFile), err(&p, &NativePlayer::error);
        QCOMPARE(p.load(path), loads);
        if (!loads) {
            QVERIFY(!p.lastError().isEmpty());
            QVERIFY(!p.play());
            QVERIFY(!p.pause());
            QVERIFY(!p.stop());
            QVERIFY(!p.seek(1));
            QCOMPARE(p.position(), 0.0);
            QCOMPARE(p.duration(), 0.0);
            return;
        }
        p.play();
        QTRY_VERIFY_WITH_TIMEOUT(err.count() + end.count() > 0, MediaPlayer::PREROLL_LIMIT_MS + 5000);
        QTest::qWait(50);
        QCOMPARE(err.count() + end.count(), 1);
        if (!mayPlay || err.count() == 1) {
            QCOMPARE(err.count(), 1);
            QCOMPARE(p.duration(), 0.0);
        }
    }

    void pauseHoldsAndSeeksAreClamped()
    {
        NativePlayer p(PLAYING);
        QSignalSpy end(&p, &NativePlayer::endOfFile);
        QVERIFY(p.load(fixture("tone3s.mp3")));
        QVERIFY(p.play());
        QTRY_VERIFY_WITH_TIMEOUT(p.position() > 0.3, 10000);
        QVERIFY(p.pause());
        const double held = p.position();
        QTest::qWait(300);
        QVERIFY2(qAbs(p.position() - held) < 0.05, qPrintable(QString("%1 %2").arg(held).arg(p.position())));
        const double d = p.duration();
        const struct {
            double to, expect;
        } seeks[] = {{1.5, 1.5}, {-5, 0}, {99, d}, {0.25, 0.25}};
        for (const auto& s : seeks) {
            QVERIFY(p.seek(s.to));
            QTRY_VERIFY2(qAbs(p.position() - s.expect) < 0.06, qPrintable(QString("seek %1: %2").arg(s.to).arg(p.position())));
            QVERIFY(p.position() < d);
        }
        QCOMPARE(end.count(), 0);
        QVERIFY(p.play());
        QVERIFY(end.wait(10000));
        // A stop goes back to the start and keeps the file.
        QVERIFY(p.stop());
        QTRY_COMPARE(p.position(), 0.0);
        QVERIFY(p.isLoaded());
        QCOMPARE(p.duration(), d);
    }

    // The rate reaches the backend only once the duration is known, so a rate set before the
    // load or during playback plays the whole file faster. Measured against a player at rate 1
    // started at the same moment: when the fast one ends, the other has played about 1/1.375.
    void rateIsAppliedOnceTheDurationIsKnown_data()
    {
        QTest::addColumn<bool>("beforeLoad");
        QTest::newRow("set before the load") << true;
        QTest::newRow("set while playing") << false;
    }
    void rateIsAppliedOnceTheDurationIsKnown()
    {
        QFETCH(bool, beforeLoad);
        const double rate = 1.375;
        NativePlayer fast(PLAYING), normal(PLAYING);
        QSignalSpy end(&fast, &NativePlayer::endOfFile), err(&fast, &NativePlayer::error);
        QSignalSpy normalEnd(&normal, &NativePlayer::endOfFile);
        if (beforeLoad)
            QVERIFY(fast.setRate(rate));
        QVERIFY(fast.load(fixture("tone3s.mp3")));
        QVERIFY(normal.load(fixture("tone3s.mp3")));
        QVERIFY(fast.play());
        QVERIFY(normal.play());
        double t0 = 0, n0 = 0;
        if (!beforeLoad) {
            QTRY_VERIFY_WITH_TIMEOUT(fast.position() > 0.5, 10000);
            t0 = fast.position();
            n0 = normal.position();
            QVERIFY(fast.setRate(rate));
        }
        QVERIFY(end.wait(15000));
        QCOMPARE(err.count(), 0);
        const double d = fast.duration();
        QVERIFY2(d > 2.8, qPrintable(QString::number(d)));
        QVERIFY2(fast.position() > d - 0.15, qPrintable(QString::number(fast.position()))); // played through
        QVERIFY2(normalEnd.isEmpty(), "the player at rate 1 ended first");
        const double expect = n0 + (d - t0) / rate;
        QVERIFY2(qAbs(normal.position() - expect) < 0.4,
                 qPrintable(QString("normal at %1, expected %2").arg(normal.position()).arg(expect)));
    }

    void rateNeedsItsOptionAndAPositiveValue()
    {
        NativePlayer plain, withRate(PLAYING);
        QVERIFY(!plain.setRate(1.375));
        QVERIFY(!withRate.setRate(0));
        QVERIFY(!withRate.setRate(-1));
        QVERIFY(!withRate.setRate(qQNaN()));
        QVERIFY(withRate.setRate(1.375));
        withRate.destroy();
        QVERIFY(!withRate.setRate(1));
        QVERIFY(!withRate.load(fixture("tone1s.mp3")));
    }

    void destroyReleasesTheFile()
    {
        NativePlayer p(PLAYING);
        QSignalSpy end(&p, &NativePlayer::endOfFile), err(&p, &NativePlayer::error);
        QVERIFY(p.load(fixture("tone1s.mp3")));
        QVERIFY(p.play());
        QTRY_VERIFY_WITH_TIMEOUT(p.position() > 0.2, 10000);
        p.destroy();
        QVERIFY(!p.isLoaded());
        QVERIFY(!p.play());
        QCOMPARE(p.position(), 0.0);
        QCOMPARE(p.duration(), 0.0);
        QTest::qWait(1200); // past the file's end: nothing comes
        QCOMPARE(end.count(), 0);
        QCOMPARE(err.count(), 0);
    }

    // Interruptions reach every player object, also one that never loads a file.
    void interruptionsReachEveryPlayer()
    {
        NativePlayer listener, playing(PLAYING);
        auto* gone = new NativePlayer;
        QVERIFY(playing.load(fixture("tone1s.mp3")));
        QSignalSpy lb(&listener, &NativePlayer::interruptionBegan), le(&listener, &NativePlayer::interruptionEnded);
        QSignalSpy pb(&playing, &NativePlayer::interruptionBegan), pe(&playing, &NativePlayer::interruptionEnded);
        delete gone;
        NativePlayer::simulateInterruption(true);
        QCOMPARE(lb.count(), 1);
        QCOMPARE(pb.count(), 1);
        QCOMPARE(le.count() + pe.count(), 0);
        NativePlayer::simulateInterruption(false);
        QCOMPARE(le.count(), 1);
        QCOMPARE(pe.count(), 1);
        QVERIFY(!listener.isLoaded());
    }

    void withoutASessionBusNothingIsPublished()
    {
        Mpris* m = Mpris::instance();
        QVERIFY(!m->beginReceivingRemoteControlEvents());
        QVERIFY(!m->setNowPlaying({QStringLiteral("1:7 - Com."), QStringLiteral("A"), {}, 0, 1}));
        QVERIFY(!m->isPublished());
    }

    void alarmSoundsOnce()
    {
        Alarm* a = Alarm::instance();
        QSignalSpy done(a, &Alarm::finished), err(a, &Alarm::error);
        a->play();
        QVERIFY(a->isPlaying());
        QVERIFY(done.wait(10000));
        QCOMPARE(err.count(), 0);
        QVERIFY(!a->isPlaying());
        a->play(); // again, from the start
        QVERIFY(done.wait(10000));
        QCOMPARE(done.count(), 2);
    }
};

QTEST_MAIN(TstMediaNative)
#include "tst_media_native.moc"
