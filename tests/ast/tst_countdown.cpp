#include "plat/Clock.h"
#include "ast/CountdownTimer.h"
#include "TestEnv.h"
#include "LogCapture.h"
#include <QtTest>

class TstCountdown : public QObject {
    Q_OBJECT
    QStringList log;
    QList<CountdownTimer*> made;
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
private slots:
    void init()
    {
        Clock::setManual(true);
        Clock::setNow(QDateTime(QDate(2026, 12, 27), QTime(9, 30)));
        log.clear();
    }
    void cleanup()
    {
        qDeleteAll(made);
        made.clear();
        Clock::setManual(false);
    }

    void firstTickAfterOneSecond()
    {
        make(90 * 1000);
        Clock::advance(999);
        QVERIFY(log.isEmpty());
        Clock::advance(1);
        QCOMPARE(log, QStringList({"update 0 0 1 29"}));
    }

    void lessThanASecondLeftThenComplete()
    {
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
        t->updateEndDate(CountdownTimer::utcWallNow().addMSecs(3500));
        Clock::advance(1000);
        QCOMPARE(log, QStringList({"countdownComplete", "update 0 0 0 2"}));
    }
};

QTEST_MAIN(TstCountdown)
#include "tst_countdown.moc"
