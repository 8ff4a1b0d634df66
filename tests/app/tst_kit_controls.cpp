#include "app/kit/FitText.h"
#include "app/kit/HoldRepeat.h"
#include "app/kit/Stepper.h"
#include "app/kit/StepperBtn.h"
#include "app/kit/Toggle.h"
#include "ast/Lng.h"
#include "plat/Clock.h"
#include "plat/Fonts.h"
#include "plat/TextField.h"
#include "TestApp.h"
#include <QtTest>
#include <memory>

namespace {
void run(int ms) { Clock::advance(ms); }

}

// The hold repeat, the stepping selector and the two-way toggle.
class TstKitControls : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Clock::setManual(true); }

    void holdRepeat()
    {
        HoldRepeat r(500, 50);
        int steps = 0;
        r.onStep = [&] { ++steps; };
        r.start();
        run(549);
        QCOMPARE(steps, 0);
        run(1);
        QCOMPARE(steps, 1); // the first tick after the wait
        run(100);
        QCOMPARE(steps, 3);
        r.start(); // a new hold waits again
        run(500);
        QCOMPARE(steps, 3);
        run(50);
        QCOMPARE(steps, 4);
        r.stop();
        QVERIFY(!r.isRunning());
        run(1000);
        QCOMPARE(steps, 4);
    }

    void steps_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("dir");
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::addColumn<int>("by");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("to");
        QTest::newRow("reciter 24 up wraps") << 24 << 1 << 1 << 24 << 1 << true << 1;
        QTest::newRow("reciter 1 down wraps") << 1 << -1 << 1 << 24 << 1 << true << 24;
        QTest::newRow("a reciter past the table, up") << 30 << 1 << 1 << 24 << 1 << true << 1;
        QTest::newRow("a reciter past the table, down") << 30 << -1 << 1 << 24 << 1 << true << 29;
        QTest::newRow("timer off down") << 0 << -1 << 0 << 60 << 15 << true << 60;
        QTest::newRow("timer hour up") << 60 << 1 << 0 << 60 << 15 << true << 0;
        QTest::newRow("timer up") << 15 << 1 << 0 << 60 << 15 << true << 30;
        QTest::newRow("chapter 1 down stays") << 1 << -1 << 1 << 114 << 1 << false << 1;
        QTest::newRow("chapter 114 up stays") << 114 << 1 << 1 << 114 << 1 << false << 114;
    }
    void steps()
    {
        QFETCH(int, from);
        QFETCH(int, dir);
        QFETCH(int, lo);
        QFETCH(int, hi);
        QFETCH(int, by);
        QFETCH(bool, wrap);
        QFETCH(int, to);
        QCOMPARE(Stepper::stepped(from, dir, lo, hi, by, wrap), to);
    }

    void holdSelectorRepeats()
    {
        // The chapter selector of the package panel.
        Stepper s(Stepper::Mode::Hold);
        s.setRange(1, 114);
        s.setRepeat(500, 50);
        s.setValue(1);
        s.init();
        s.activate();
        QList<int> stepped, released;
        s.onStep = [&](int v) { stepped << v; };
        s.onRelease = [&](int v) { released << v; };
        emit s.bPls->down(QPointF());
        QCOMPARE(s.value(), 2); // at the touch-down
        QCOMPARE(s.txt->text(), QString("2"));
        QVERIFY(s.bPls->isHeld());
        run(549);
        QCOMPARE(s.value(), 2);
        run(1);
        QCOMPARE(s.value(), 3);
        run(100);
        QCOMPARE(s.value(), 5);
        QVERIFY(s.bPls->tintAmount() > 0);
        // The finger leaving the button ends the hold like a release.
        emit s.bPls->drag(s.bPls->sceneBoundingRect().center() + QPointF(300, 0));
        QVERIFY(!s.bPls->isHeld());
        run(500);
        QCOMPARE(s.value(), 5);
        QCOMPARE(stepped, (QList<int>{2, 3, 4, 5}));
        QCOMPARE(released, QList<int>{5});
        QCOMPARE(s.bPls->tintAmount(), 0.0);
        emit s.bPls->up(QPointF()); // a release after the end changes nothing
        QCOMPARE(released.size(), 1);

        // At a bound the hold steps nothing and reports no step.
        s.setValue(113);
        stepped.clear();
        emit s.bPls->down(QPointF());
        run(2000);
        emit s.bPls->up(QPointF());
        QCOMPARE(s.value(), 114);
        QCOMPARE(stepped, QList<int>{114});
        QCOMPARE(released.last(), 114);

        // Switched off while held: the hold ends.
        emit s.bMin->down(QPointF());
        s.deactivate();
        run(1000);
        QCOMPARE(s.value(), 113);
        emit s.bMin->down(QPointF());
        QCOMPARE(s.value(), 113);
    }

    void tapSelectorSteps()
    {
        // A selector of the settings screen, in its scrolling list.
        Stepper s(Stepper::Mode::Tap);
        s.setRange(0, 2, 1, true);
        s.text = [](int v) { return v == 0 ? QString("Inactive") : QString("%1 Times").arg(v); };
        s.setValue(0);
        s.init();
        s.activate();
        QCOMPARE(s.txt->text(), QString("Inactive"));
        TestApp::touchAndLift(s.bPls);
        QCOMPARE(s.value(), 0); // when the press ends
        run(250);
        QCOMPARE(s.value(), 1);
        QCOMPARE(s.txt->text(), QString("1 Times"));
        TestApp::touchAndLift(s.bPls, 3); // a scroll, not a tap
        run(500);
        QCOMPARE(s.value(), 1);
        TestApp::touchAndLift(s.bMin, -2.5);
        run(100);
        TestApp::touchAndLift(s.bMin); // during the first press: each steps at the end of its own
        run(150);
        QCOMPARE(s.value(), 0);
        run(100);
        QCOMPARE(s.value(), 2);
        // Leaving the button sideways is the end of the touch, and here a tap.
        const QPointF at = s.bPls->sceneBoundingRect().center();
        emit s.bPls->down(at);
        emit s.bPls->drag(at + QPointF(200, 1));
        emit s.bPls->up(at);
        run(250);
        QCOMPARE(s.value(), 0);
        // A press that ends after the selector went deaf steps nothing.
        TestApp::touchAndLift(s.bPls);
        s.deactivate();
        run(250);
        QCOMPARE(s.value(), 0);
    }

    void stepperLayout()
    {
        Stepper s(Stepper::Mode::Tap);
        s.layout(Lng::FA);
        QVERIFY(s.bPls->x() < 0 && s.bMin->x() > 0); // plus the way the text runs
        s.layout(Lng::EN);
        QVERIFY(s.bPls->x() > 0 && s.bMin->x() < 0);
        QCOMPARE(s.bPls->x(), -s.bMin->x());
    }

    void toggleSlides()
    {
        Toggle t(Toggle::Touch::Tap, -106, 106);
        t.setFirst(true);
        t.init();
        t.activate();
        QCOMPARE(t.slider->x(), -106.0);
        QList<bool> changed, slid;
        t.onChange = [&](bool f) { changed << f; };
        t.onSlid = [&](bool f) { slid << f; };
        TestApp::touchAndLift(&t, 3); // a scroll
        QVERIFY(changed.isEmpty());
        TestApp::touchAndLift(&t, 2);
        QCOMPARE(changed, QList<bool>{false}); // at the tap
        QVERIFY(!t.isFirst() && t.isSliding());
        run(250);
        QVERIFY(t.slider->x() > -106 && t.slider->x() < 106);
        TestApp::touchAndLift(&t); // ignored while it slides
        QCOMPARE(changed.size(), 1);
        run(250);
        QCOMPARE(t.slider->x(), 106.0);
        QCOMPARE(slid, QList<bool>{false});
        TestApp::touchAndLift(&t);
        run(500);
        QCOMPARE(changed, (QList<bool>{false, true}));
        QCOMPARE(t.slider->x(), -106.0);
        // Switched off during a slide: it arrives and stays deaf.
        TestApp::touchAndLift(&t);
        t.deactivate();
        run(500);
        QCOMPARE(t.slider->x(), 106.0);
        QVERIFY(!t.touch());
        t.flip();
        QVERIFY(!t.isFirst() && changed.size() == 3);
        // Set from the setting: placed at once, nothing reported.
        t.activate();
        t.setFirst(true);
        QCOMPARE(t.slider->x(), -106.0);
        QCOMPARE(changed.size(), 3);
    }

    void toggleAtTouchDown()
    {
        // The package panel's kind switch, with its own slider places.
        Toggle t(Toggle::Touch::Down, -75, 100);
        t.setFirst(false);
        QCOMPARE(t.slider->x(), 100.0);
        t.activate();
        emit t.down(QPointF());
        QVERIFY(t.isFirst());
        run(500);
        QCOMPARE(t.slider->x(), -75.0);
        // Its opening slide: to the option in force, deaf on the way.
        t.setFirst(false);
        t.slider->setX(-75);
        t.slide();
        QVERIFY(!t.touch());
        run(500);
        QCOMPARE(t.slider->x(), 100.0);
        QVERIFY(t.touch());
    }

    void toggleLayout_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::newRow("persian") << "fa";
        QTest::newRow("english") << "en";
    }
    void toggleLayout()
    {
        QFETCH(QString, lng);
        Toggle t(Toggle::Touch::Tap, -106, 106);
        t.layout(lng);
        // Each option's text lies under its slider place.
        t.tlfTextR->setText("Continuous");
        t.tlfTextL->setText("Single Verse");
        QCOMPARE(t.tlfTextR->mapToParent(t.tlfTextR->box().center()).x(), -106.0);
        QCOMPARE(t.tlfTextL->mapToParent(t.tlfTextL->box().center()).x(), 106.0);
        QCOMPARE(t.lbl->direction(), lng == Lng::FA ? Qt::RightToLeft : Qt::LeftToRight);
    }

    // A label too large for its room takes the largest whole size that fits, its glyphs' middle
    // where the full size has it; one that fits keeps its size and place. A label of two sizes
    // shrinks both together.
    void fitTextTakesTheLargestSizeThatFits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("w");
        QTest::addColumn<qreal>("h");
        QTest::newRow("fits") << "Ok" << 200.0 << 60.0;
        QTest::newRow("too wide") << "Bookmark and more" << 150.0 << 0.0;
        QTest::newRow("too tall") << "Hg" << 0.0 << 20.0;
        QTest::newRow("both") << "Bookmark Hg" << 120.0 << 25.0;
    }
    void fitTextTakesTheLargestSizeThatFits()
    {
        QFETCH(QString, text);
        QFETCH(qreal, w);
        QFETCH(qreal, h);
        QVERIFY(Fonts::load());
        TextField f;
        f.setWordWrap(false);
        f.setFamily(Fonts::FRANKLIN);
        f.setFontSize(40);
        f.setText(text);
        f.setY(7);
        const qreal middle = 7 + kit::FitText::inkMiddle(&f);
        const auto fits = [&] {
            return (w <= 0 || f.textWidth() <= w) && (h <= 0 || kit::FitText::inkHeight(&f) <= h);
        };
        const bool fitted = fits();
        const unsigned s = kit::FitText::fit(&f, 7, w, h);
        QCOMPARE(qreal(s), f.fontSize());
        QVERIFY(fits());
        QVERIFY(qAbs(f.y() + kit::FitText::inkMiddle(&f) - middle) <= 0.5);
        if (fitted) {
            QCOMPARE(s, 40u);
            QCOMPARE(f.y(), 7.0);
        } else {
            f.setFontSize(s + 1);
            QVERIFY(!fits());
        }

        // Two sizes in one label: the name and its description.
        f.setText("Name " + text);
        kit::FitText::fit(&f, 0, w, h, 40, [&f](unsigned size) {
            f.setFontSize(size * 0.75);
            f.clearFormats();
            f.setFormat(0, 4, {{}, qreal(size), {}, {}, {}});
        });
        QVERIFY(fits());
        QCOMPARE(f.formatAt(0).size.value_or(0), f.fontSize() / 0.75);
    }

    // Placed, the two options share a size and a line, each inside its slider place and a
    // word's gap from the other, on the toggle's middle; the caption ends above the toggle.
    // The package panel's switch, whose places are closer, gives its options less room.
    void togglePlacesItsTexts_data()
    {
        QTest::addColumn<qreal>("first");
        QTest::addColumn<qreal>("second");
        QTest::addColumn<QString>("caption");
        QTest::newRow("settings") << -106.0 << 106.0 << "How to play audio files?";
        QTest::newRow("download panel") << -75.0 << 100.0 << QString();
    }
    void togglePlacesItsTexts()
    {
        QFETCH(qreal, first);
        QFETCH(qreal, second);
        QFETCH(QString, caption);
        QVERIFY(Fonts::load());
        Toggle t(Toggle::Touch::Tap, first, second);
        t.layout(Lng::EN);
        t.lbl->setText(caption);
        t.tlfTextR->setText("Continuous");
        t.tlfTextL->setText("Single Verse");
        for (TextField* f : {t.lbl, t.tlfTextR, t.tlfTextL}) {
            f->setFamily(Fonts::FRANKLIN);
            f->setFontSize(38);
        }
        t.place();
        const auto ink = [](const TextField* f) {
            QRectF r;
            for (const QRectF& b : f->glyphBoxes(0))
                r |= b;
            return f->mapRectToParent(r);
        };
        const QRectF r = ink(t.tlfTextR), l = ink(t.tlfTextL);
        QCOMPARE(t.tlfTextR->fontSize(), t.tlfTextL->fontSize());
        QVERIFY(t.tlfTextR->fontSize() < 38);
        QCOMPARE(t.tlfTextR->y(), t.tlfTextL->y());
        QVERIFY(r.width() <= t.room() + 2 && l.width() <= t.room() + 2);
        QVERIFY(qAbs(r.center().x() - first) < 3 && qAbs(l.center().x() - second) < 3);
        QVERIFY(l.left() - r.right() >= 10);
        QVERIFY(qAbs((r | l).center().y()) < 0.5);
        // Inside the slider wherever it stands, 204 by 58 round its place.
        QVERIFY(r.left() >= first - 102 + 10 && r.right() <= first + 102 - 10);
        QVERIFY((r | l).top() >= -29 + 8 && (r | l).bottom() <= 29 - 8);
        // Clear of the slider at the other place.
        QVERIFY(r.right() <= second - 102 - 2 && l.left() >= first + 102 + 2);
        if (!caption.isEmpty())
            QVERIFY(ink(t.lbl).bottom() <= -37 - 7);
    }
};

QTEST_MAIN(TstKitControls)
#include "tst_kit_controls.moc"
