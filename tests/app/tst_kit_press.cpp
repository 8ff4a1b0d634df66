#include "app/Btn.h"
#include "app/Scr.h"
#include "TestApp.h"
#include <QtTest>

namespace {
// A button on the current screen that counts its actions.
struct Counted {
    Btn* b;
    int acts = 0;
    explicit Counted(Btn::Press style)
    {
        b = new Btn(TestApp::cur());
        b->setArt(QStringLiteral("shw_pgeMnuBtn"));
        b->setPress(style);
        b->onAct = [this] { ++acts; };
        b->init();
        b->activate();
    }
};

}

class TstKitPress : public QObject {
    Q_OBJECT
private slots:
    // Each style's press: how deep it goes, when the action comes, and that a touch during a
    // running press is no second press.
    void stylesPressAndAct_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<qreal>("deepest");
        QTest::addColumn<qreal>("after");
        QTest::addColumn<int>("actsAtTouch");
        QTest::newRow("standard") << int(Btn::Press::Standard) << 0.8 << 1.0 << 0;
        QTest::newRow("home") << int(Btn::Press::Home) << 0.7 << 0.8 << 0;
        QTest::newRow("at touch") << int(Btn::Press::AtTouch) << 1.0 << 1.0 << 1;
    }
    void stylesPressAndAct()
    {
        QFETCH(int, style);
        QFETCH(qreal, deepest);
        QFETCH(qreal, after);
        QFETCH(int, actsAtTouch);
        TestApp app;
        Counted c{Btn::Press(style)};
        TestApp::touch(c.b);
        QCOMPARE(c.acts, actsAtTouch);
        QCOMPARE(c.b->isPressing(), actsAtTouch == 0);
        TestApp::run(125);
        QCOMPARE(c.b->scaleX(), deepest);
        TestApp::touch(c.b); // during the press: not a second one (at touch: a second action)
        TestApp::run(124);
        QCOMPARE(c.acts, actsAtTouch * 2);
        TestApp::run(1);
        QCOMPARE(c.acts, actsAtTouch ? 2 : 1);
        QCOMPARE(c.b->scaleX(), after);
        QVERIFY(!c.b->isPressing());
    }

    // A button that stops listening during its press does not act at its end; a deaf button
    // does not act at a touch or at doBtn in the at-touch style.
    void deafButtonsDoNotAct()
    {
        TestApp app;
        for (Btn::Press style : {Btn::Press::Standard, Btn::Press::Home}) {
            Counted c(style);
            c.b->doBtn();
            TestApp::run(100);
            c.b->deactivate();
            TestApp::run(400);
            QCOMPARE(c.acts, 0);
        }
        Counted t(Btn::Press::AtTouch);
        t.b->deactivate();
        t.b->doBtn();
        TestApp::touch(t.b);
        QCOMPARE(t.acts, 0);
    }

    // The home press acts only while its button is on the current screen: a screen left
    // during the press has it do nothing; the standard press does not ask.
    void homePressActsOnlyOnTheCurrentScreen()
    {
        TestApp app;
        Counted home(Btn::Press::Home);
        Counted standard(Btn::Press::Standard);
        for (Counted* c : {&home, &standard}) {
            c->b->doBtn();
            c->b->setParentItem(nullptr); // off the screen, as a button of a screen left
        }
        TestApp::run(500);
        QCOMPARE(home.acts, 0);
        QCOMPARE(standard.acts, 1);
        delete home.b;
        delete standard.b;
    }

    // The once press stops listening at the touch, so a second touch is not heard, acts at the
    // end of its press on the current screen only, and stays deaf until it is activated again.
    void oncePressHearsOneTouch()
    {
        TestApp app;
        Counted c(Btn::Press::Once);
        TestApp::touch(c.b);
        QVERIFY(!c.b->isActive());
        TestApp::run(125);
        QCOMPARE(c.b->scaleX(), 0.8);
        TestApp::touch(c.b);
        TestApp::run(125);
        QCOMPARE(c.acts, 1);
        TestApp::touch(c.b);
        TestApp::run(250);
        QCOMPARE(c.acts, 1);
        c.b->activate();
        c.b->doBtn();
        c.b->setParentItem(nullptr); // its screen left during the press
        TestApp::run(250);
        QCOMPARE(c.acts, 1);
        delete c.b;
    }
};

QTEST_MAIN(TstKitPress)
#include "tst_kit_press.moc"
