/*
 * Checks CountdownTimer against a clock that the tests move by hand, so seconds and whole days are
 * tested without waiting. Most tests build a timer with make(), whose listener turns each
 * countdown event into a line of text; the test then advances the clock and compares the collected
 * lines. Others read the timer's texts directly. The clock mode and the process time zone are
 * global, so init() sets a fixed start and cleanup() undoes both after each test.
 */
#include "plat/Clock.h"
#include "ast/CountdownTimer.h"
#include "TestEnv.h"
#include "LogCapture.h"
#include <QtTest>
#include <ctime>

class TstCountdown : public QObject {
    Q_OBJECT
    QStringList log;
    QList<CountdownTimer*> made;
    // The target is counted from the clock's present value, so the clock must be set before this
    // is called. The listener reads the texts while the event is being delivered, which pins down
    // that they are already updated by then.
    CountdownTimer* make(qint64 msFromNow)
    {
        auto* t = new CountdownTimer(CountdownTimer::utcWallNow().addMSecs(msFromNow), this);
        made.append(t);
        connect(t, &CountdownTimer::countdown, this, [this, t](const CountdownEvent& e) {
            log << (e.type == CountdownEvent::COUNTDOWN_UPDATE
                        ? QString("update %1 %2 %3 %4").arg(t->days(), t->hours(), t->minutes(), t->seconds())
                        : e.type);
        });
        return t;
    }
    // Read when the test object is built, before any test changes the zone. An unset variable
    // gives an empty array, which setZone() turns back into unset.
    QByteArray savedZone = qgetenv("TZ");
    static void setZone(const QByteArray& zone)
    {
        if (zone.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        // The C library keeps the zone it read earlier; this makes it read TZ again.
        tzset();
    }
private slots:
    void init()
    {
        Clock::setManual(true);
        Clock::setNow(QDateTime(QDate(2026, 12, 27), QTime(9, 30)));
        log.clear();
    }
    void cleanup()
    {
        setZone(savedZone);
        qDeleteAll(made);
        // The pointers are dangling now; left in the list, they would be deleted again after the
        // next test.
        made.clear();
        Clock::setManual(false);
    }

    void firstTickAfterOneSecond()
    {
        // 90 s less the first second leaves 89 s, shown as 1 minute 29.
        make(90 * 1000);
        Clock::advance(999);
        QVERIFY(log.isEmpty());
        Clock::advance(1);
        QCOMPARE(log, QStringList({"update 0 0 1 29"}));
    }

    void lessThanASecondLeftThenComplete()
    {
        // The first tick leaves 500 ms, which rounds down to zeros but is still an update. The
        // second is 500 ms past the target and completes.
        CountdownTimer* t = make(1500);
        Clock::advance(1000);
        QCOMPARE(log, QStringList({"update 0 0 0 0"}));
        QCOMPARE(t->time(), QString("0:0:0:0"));
        LogCapture::clear();
        Clock::advance(1000);
        QCOMPARE(log, QStringList({"update 0 0 0 0", "countdownComplete"}));
        QVERIFY(LogCapture::has("TIME'S UP"));
        Clock::advance(10000);
        QCOMPARE(log.size(), 2);
        QCOMPARE(t->seconds(), QString("0")); // the texts keep their last values
    }

    void reachedExactlyAtATick()
    {
        make(1000);
        Clock::advance(1000);
        QCOMPARE(log, QStringList({"countdownComplete"}));
    }

    void daysAndHours()
    {
        make((25 * 3600 + 5) * 1000LL + 1000);
        Clock::advance(1000);
        QCOMPARE(log, QStringList({"update 1 1 0 5"}));
    }

    // The About panel's basis: a date whose local fields hold the target's UTC wall time. A target
    // one real day (and the first tick's second) away shows one day at the first tick, on either
    // side of both daylight-saving changes of a zone that has them.
    void realTimeLeftAcrossDaylightSaving_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        const auto utc = [](int y, int mo, int d, int h) { return QDateTime(QDate(y, mo, d), QTime(h, 0), Qt::UTC); };
        // Berlin changes at 01:00 UTC on 28 March and 31 October 2027.
        QTest::newRow("Berlin, before spring") << QByteArray("Europe/Berlin") << utc(2027, 3, 27, 12);
        QTest::newRow("Berlin, after spring") << QByteArray("Europe/Berlin") << utc(2027, 3, 28, 4);
        QTest::newRow("Berlin, before autumn") << QByteArray("Europe/Berlin") << utc(2027, 10, 30, 12);
        QTest::newRow("Berlin, after autumn") << QByteArray("Europe/Berlin") << utc(2027, 10, 31, 4);
        // New York changes at 07:00 UTC on 14 March and 06:00 UTC on 7 November 2027.
        QTest::newRow("New York, before spring") << QByteArray("America/New_York") << utc(2027, 3, 13, 20);
        QTest::newRow("New York, after spring") << QByteArray("America/New_York") << utc(2027, 3, 14, 9);
        QTest::newRow("New York, before autumn") << QByteArray("America/New_York") << utc(2027, 11, 6, 20);
        QTest::newRow("New York, after autumn") << QByteArray("America/New_York") << utc(2027, 11, 7, 9);
    }
    void realTimeLeftAcrossDaylightSaving()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        setZone(zone);
        // Must follow setZone(), as the conversion uses the zone in force.
        Clock::setNow(now.toLocalTime());
        const QDateTime at = now.addSecs(24 * 3600 + 1);
        // The UTC date and time are passed without a zone, so they are taken as local fields.
        auto* t = new CountdownTimer(QDateTime(at.date(), at.time()), this);
        made.append(t);
        Clock::advance(1000);
        QCOMPARE(t->time(), QString("1:0:0:0"));
        // Built on the helper's basis instead, it agrees.
        auto* u = new CountdownTimer(CountdownTimer::utcWallNow().addSecs(3 * 3600 + 1), this);
        made.append(u);
        Clock::advance(1000);
        QCOMPARE(u->time(), QString("0:3:0:0"));
        // A second tick has passed: 24 h less 1 s.
        QCOMPARE(t->time(), QString("0:23:59:59"));
    }

    void pastTargetCompletesAtTheFirstTick()
    {
        CountdownTimer* t = make(-60000);
        Clock::advance(1000);
        QCOMPARE(log, QStringList({"countdownComplete"}));
        QVERIFY(t->days().isEmpty() && t->seconds().isEmpty());
    }

    void aNewTargetRestartsACompletedCountdown()
    {
        CountdownTimer* t = make(500);
        Clock::advance(1000);
        // Of the 3500 ms, 2500 remain at the next tick, shown as 2.
        t->updateEndDate(CountdownTimer::utcWallNow().addMSecs(3500));
        Clock::advance(1000);
        QCOMPARE(log, QStringList({"countdownComplete", "update 0 0 0 2"}));
    }
};

QTEST_MAIN(TstCountdown)
#include "tst_countdown.moc"
