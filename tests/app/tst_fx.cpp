/*
 * Checks button presses, show and hide effects, the wobble and tweens at exact moments, without
 * waiting in real time. Before each test the clock is switched to manual, and run() moves it on by
 * a given number of milliseconds. The tests therefore sample a value just before and just at the
 * moment it should change.
 */
#include "ast/Anm.h"
#include "app/Btn.h"
#include "plat/Clip.h"
#include "plat/Clock.h"
#include "ast/Fx.h"
#include "plat/Tween.h"
#include <QCoreApplication>
#include <QtTest>

class TstFx : public QObject {
    Q_OBJECT
    static void run(int ms)
    {
        // The events are processed after the clock has moved, so work queued by that step is done
        // before run() returns.
        Clock::advance(ms);
        QCoreApplication::processEvents();
    }
private slots:
    void init() { Clock::setManual(true); }
    // Runs after each test, a failed one included, so manual time never outlasts the test that
    // needed it.
    void cleanup() { Clock::setManual(false); }

    void standardPressActsWhenItEnds()
    {
        Btn b;
        int acted = 0;
        b.onAct = [&] { ++acted; };
        b.init();
        b.activate();
        emit b.down(QPointF());
        // Half of a 250 ms press: the button is at its smallest, 0.8. It must not have acted at
        // 249 ms and must have acted once at 250 ms.
        run(125);
        QCOMPARE(b.scaleX(), 0.8);
        emit b.down(QPointF()); // a touch during the press is not a second press
        run(124);
        QCOMPARE(acted, 0);
        run(1);
        QCOMPARE(acted, 1);
        QCOMPARE(b.scaleX(), 1.0);
        run(500);
        QCOMPARE(acted, 1);
    }

    void deactivatedButtonDoesNotActAtTheEndOfItsPress()
    {
        Btn b;
        int acted = 0;
        b.onAct = [&] { ++acted; };
        b.init();
        b.activate();
        emit b.down(QPointF());
        run(100);
        b.deactivate();
        run(200);
        QCOMPARE(acted, 0);
        emit b.down(QPointF()); // not listening
        run(300);
        QCOMPARE(acted, 0);
    }

    void showsAndHidesAreGuarded()
    {
        Clip c;
        c.setVisible(true);
        c.setScaleXY(1);
        Fx::popIn(&c); // already visible: nothing
        QCOMPARE(c.scaleX(), 1.0);
        Fx::popOut(&c);
        run(250);
        QVERIFY(c.isVisible());
        run(250);
        QVERIFY(!c.isVisible());
        QCOMPARE(c.opacity(), 0.0);
        Fx::fadeOut(&c); // already invisible: nothing
        QVERIFY(!c.isVisible());
        // Counted from this call: a 500 ms delay, full size at 750 ms, full tint at 1000 ms,
        // partly faded at 1250 ms and gone at 1500 ms.
        Fx::popInFlashShort(&c);
        QVERIFY(c.isVisible());
        QCOMPARE(c.scaleX(), 0.0);
        run(500); // the delay
        QCOMPARE(c.scaleX(), 0.0);
        run(250);
        QCOMPARE(c.scaleX(), 1.0);
        run(250);
        QCOMPARE(c.tintAmount(), 1.0); // the flash at its height
        run(250);
        QVERIFY(c.tintAmount() > 0 && c.tintAmount() < 1);
        run(250);
        QCOMPARE(c.tintAmount(), 0.0); // a tint always ends at 0
    }

    void wobbleKeepsOneTimeline()
    {
        Clip a, b;
        Anm::rotate(&a, false); // never started: nothing
        QCOMPARE(a.rotation(), 0.0);
        Anm::rotate(&a);
        run(500);
        QCOMPARE(a.rotation(), 10.0);
        Anm::rotate(&b, true, 10, 1); // replaces the stored wobble
        run(500);
        Anm::rotate(&b, false); // stops b's, turns b upright over 1 s
        run(1000);
        QCOMPARE(b.rotation(), 0.0);
        // Read 2000 ms after a's wobble began. One stored wobble means that stopping b's must
        // leave a's running to its own end.
        const qreal aNow = a.rotation();
        run(100);
        QVERIFY(a.rotation() != aNow); // a's wobble still runs
        run(10000);
        QCOMPARE(a.rotation(), 0.0); // 3 cycles of 2 s, then upright over 1 s
    }

    void tweenEndsExactlyOnItsTime()
    {
        Clip c;
        bool ended = false;
        Tween::play(Tween::to(&c, "alpha", 0.0, 333), &c, [&] { ended = true; });
        run(332);
        QVERIFY(!ended);
        run(1);
        QVERIFY(ended);
        QCOMPARE(c.opacity(), 0.0);
    }

    void tweenOfAGoneOwnerRunsNothing()
    {
        auto* c = new Clip;
        bool ended = false;
        Tween::play(Tween::to(c, "alpha", 0.0, 100), c, [&] { ended = true; });
        // The owner goes before the clock moves, so neither the tween nor its end callback may run
        // on the deleted clip.
        delete c;
        run(200);
        QVERIFY(!ended);
    }
};

QTEST_MAIN(TstFx)
#include "tst_fx.moc"
