#include "plat/Alarm.h"
#include "plat/MediaPlayer.h"
#include "plat/Mpris.h"
#include "plat/NativePlayer.h"
#include <QElapsedTimer>
#include <QScopeGuard>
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
        QVERIFY(end.wait(20000));
        QCOMPARE(err.count(), 0);
        QVERIFY2(p.duration() > 0.9 && p.duration() < 1.3, qPrintable(QString::number(p.duration())));
        QVERIFY(p.position() > p.duration() - 0.15);
        QCOMPARE(end.count(), 1);
        // The repeat of a recitation: back to 0 and play again after the end.
        QVERIFY(p.seek(0));
        QVERIFY(p.play());
        QVERIFY(end.wait(20000));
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
        QTRY_VERIFY_WITH_TIMEOUT(p.position() > 0.3, 20000);
        QVERIFY(p.pause());
        const double held = p.position();
        // The backend takes the pause a moment later: the position comes to rest near the
        // point of the pause, far short of where a second of playing would take it.
        double rest = -1;
        QTRY_VERIFY_WITH_TIMEOUT(std::exchange(rest, p.position()) == p.position(), 20000);
        QTest::qWait(1000);
        QCOMPARE(p.position(), rest);
        QVERIFY2(rest - held < 0.5, qPrintable(QString("%1 %2").arg(held).arg(rest)));
        const double d = p.duration();
        const struct {
            double to, expect;
        } seeks[] = {{1.5, 1.5}, {-5, 0}, {99, d}, {0.25, 0.25}};
        for (const auto& s : seeks) {
            QVERIFY(p.seek(s.to));
            QTRY_VERIFY2_WITH_TIMEOUT(qAbs(p.position() - s.expect) < 0.06,
                                      qPrintable(QString("seek %1: %2").arg(s.to).arg(p.position())), 20000);
            QVERIFY(p.position() < d);
        }
        QCOMPARE(end.count(), 0);
        QVERIFY(p.play());
        QVERIFY(end.wait(20000));
        // A stop goes back to the start and keeps the file.
        QVERIFY(p.stop());
        QTRY_COMPARE_WITH_TIMEOUT(p.position(), 0.0, 20000);
        QVERIFY(p.isLoaded());
        QCOMPARE(p.duration(), d);
    }

    // The rate reaches the backend only once the duration is known, so a rate set before the
    // load or during playback plays the file faster. At rate 1 the position never runs ahead
    // of the time played (the sink keeps to the clock; a busy machine only holds it back); at
    // 1.375 it gains about 0.375 s a second, so it soon leads by a clear margin however long
    // the machine makes it wait.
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
        NativePlayer fast(PLAYING);
        QSignalSpy end(&fast, &NativePlayer::endOfFile), err(&fast, &NativePlayer::error);
        if (beforeLoad)
            QVERIFY(fast.setRate(rate));
        QVERIFY(fast.load(fixture("tone20s.mp3")));
        QVERIFY(fast.play());
        QElapsedTimer clock;
        clock.start();
        double from = 0;
        if (!beforeLoad) {
            QTRY_VERIFY_WITH_TIMEOUT(fast.position() > 0.5, 20000);
            from = fast.position();
            clock.restart();
            QVERIFY(fast.setRate(rate));
        }
        const auto lead = [&] { return fast.position() - from - clock.elapsed() / 1000.0; };
        QTRY_VERIFY2_WITH_TIMEOUT(lead() > 0.5 || !end.isEmpty(),
                                  qPrintable(QString("lead %1 at %2 s").arg(lead()).arg(fast.position())), 20000);
        QVERIFY2(end.isEmpty(), "ended before it led");
        QCOMPARE(err.count(), 0);
        QVERIFY2(fast.duration() > 19, qPrintable(QString::number(fast.duration())));
    }

    // At rate 1 the position stays behind the time played: what the test above relies on.
    void atRateOneThePositionNeverLeads()
    {
        NativePlayer normal(PLAYING);
        QVERIFY(normal.load(fixture("tone3s.mp3")));
        QVERIFY(normal.play());
        QElapsedTimer clock;
        clock.start();
        QSignalSpy end(&normal, &NativePlayer::endOfFile);
        double most = -1;
        while (end.isEmpty() && clock.elapsed() < 20000) {
            most = std::max(most, normal.position() - clock.elapsed() / 1000.0);
            QTest::qWait(20);
        }
        QVERIFY(!end.isEmpty());
        QVERIFY2(most < 0.1, qPrintable(QString::number(most)));
    }

    // The backend sometimes reports the end as the play begins, the position still 0: the
    // file is loaded again once and plays whole; a second false end of the same load is an
    // error. Driven through the engine's test hook at the start of the play.
    void aFalseEndIsLoadedAgainOnce_data()
    {
        QTest::addColumn<int>("falseEnds");
        QTest::newRow("once") << 1;
        QTest::newRow("twice") << 2;
    }
    void aFalseEndIsLoadedAgainOnce()
    {
        QFETCH(int, falseEnds);
        MediaPlayer m;
        QSignalSpy ready(&m, &MediaPlayer::ready), end(&m, &MediaPlayer::ended), err(&m, &MediaPlayer::error);
        MediaPlayer::simulateFalseEnds(falseEnds);
        const auto clear = qScopeGuard([] { MediaPlayer::simulateFalseEnds(0); });
        m.load(QUrl::fromLocalFile(fixture("tone3s.mp3")));
        m.play();
        if (falseEnds == 1) {
            QVERIFY(end.wait(20000));
            QCOMPARE(err.count(), 0);
            QVERIFY2(m.position() > m.duration() - 150, qPrintable(QString::number(m.position())));
        } else {
            QVERIFY(err.wait(20000));
            QCOMPARE(end.count(), 0);
        }
        QCOMPARE(ready.count(), 1);
        QTest::qWait(200);
        QCOMPARE(end.count() + err.count(), 1);
    }

    // An end that the backend reports just after a pause (it had reached the end before it
    // took the pause) is dropped: the pause holds, and a play goes on from where it was made.
    void anEndAfterAPauseIsDropped()
    {
        MediaPlayer m;
        QSignalSpy end(&m, &MediaPlayer::ended);
        m.load(QUrl::fromLocalFile(fixture("tone3s.mp3")));
        m.play();
        QTRY_VERIFY_WITH_TIMEOUT(m.position() > 1500, 20000);
        m.pause();
        const qint64 held = m.position();
        MediaPlayer::simulateEnd();
        QTest::qWait(200);
        QCOMPARE(end.count(), 0);
        QVERIFY(!m.isPlaying());
        QVERIFY2(qAbs(m.position() - held) < 60, qPrintable(QString("%1 %2").arg(held).arg(m.position())));
        m.play();
        qint64 least = m.position();
        QElapsedTimer clock;
        clock.start();
        while (end.isEmpty() && clock.elapsed() < 20000) {
            least = std::min(least, m.position());
            end.wait(20);
        }
        QCOMPARE(end.count(), 1);
        QVERIFY2(least > held - 100, qPrintable(QString("%1 %2").arg(held).arg(least))); // not from the start
        QVERIFY(m.position() > m.duration() - 150);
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
        QVERIFY(p.load(fixture("tone3s.mp3")));
        QVERIFY(p.play());
        QTRY_VERIFY_WITH_TIMEOUT(p.position() > 0.2, 20000);
        QCOMPARE(end.count(), 0);
        p.destroy();
        QVERIFY(!p.isLoaded());
        QVERIFY(!p.play());
        QCOMPARE(p.position(), 0.0);
        QCOMPARE(p.duration(), 0.0);
        QTest::qWait(3200); // past the file's end: nothing comes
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
        QVERIFY(done.wait(20000));
        QCOMPARE(err.count(), 0);
        QVERIFY(!a->isPlaying());
        a->play(); // again, from the start
        QVERIFY(done.wait(20000));
        QCOMPARE(done.count(), 2);
    }
};

QTEST_MAIN(TstMediaNative)
#include "tst_media_native.moc"
