/*
 * Steps the manual clock by hand and checks what runs on it: timers, single shots, wall time and
 * tickers. init turns the manual clock on before each test and cleanup turns it off; the expected
 * times count from 0, so each test needs a fresh start.
 */
#include "plat/Clock.h"
#include "plat/Timer.h"
#include <QtTest>

class TstClock : public QObject {
    Q_OBJECT
private slots:
    void init() { Clock::setManual(true); }
    void cleanup() { Clock::setManual(false); }

    void timersFireInDueOrderOnTheManualClock()
    {
        QStringList log;
        Timer rep;
        connect(&rep, &Timer::timeout, this, [&] { log << QString("rep@%1").arg(Clock::ms()); });
        rep.start(300);
        Timer::singleShot(450, this, [&] { log << QString("one@%1").arg(Clock::ms()); });
        Timer::singleShot(0, this, [&] { log << QString("now@%1").arg(Clock::ms()); });
        // One advance stops at each due time on its way, so a handler reads its own moment from
        // Clock::ms(), such as 300 or 450, and not the final 1000.
        Clock::advance(1000);
        QCOMPARE(log, QStringList({"now@0", "rep@300", "one@450", "rep@600", "rep@900"}));
        QCOMPARE(Clock::ms(), 1000);
        rep.stop();
        Clock::advance(1000);
        QCOMPARE(log.size(), 5);
    }

    void timerStartedByAHandlerFiresInTheSameAdvance()
    {
        int second = -1;
        // The inner shot is set at 100 and is due at 100 + 50 = 150, still within the advance to
        // 200.
        Timer::singleShot(100, this, [&] { Timer::singleShot(50, this, [&] { second = int(Clock::ms()); }); });
        Clock::advance(200);
        QCOMPARE(second, 150);
    }

    void goneContextCancelsASingleShot()
    {
        auto* ctx = new QObject;
        bool fired = false;
        Timer::singleShot(10, ctx, [&] { fired = true; });
        delete ctx;
        Clock::advance(100);
        QVERIFY(!fired);
    }

    void wallTimeFollowsTheManualClock()
    {
        const QDateTime t0(QDate(2026, 3, 20), QTime(10, 0));
        Clock::setNow(t0);
        Clock::advance(90 * 1000);
        QCOMPARE(Clock::now(), t0.addSecs(90));
    }

    void tickersRunEveryFrame()
    {
        int ticks = 0;
        const int id = Clock::addTicker([&] { ++ticks; });
        Clock::advance(160);
        // 160 ms give 10 ticks, one for every 16 ms.
        QCOMPARE(ticks, 10);
        // The ticker holds ticks by reference, so it has to be removed before this method returns.
        Clock::removeTicker(id);
        Clock::advance(160);
        QCOMPARE(ticks, 10);
    }
};

QTEST_MAIN(TstClock)
#include "tst_clock.moc"
