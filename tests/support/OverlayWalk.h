#pragma once
#include "TestApp.h"
#include "app/kit/Overlay.h"
#include <QtTest>
#include <functional>

// The open and close of an overlay of the kit, walked through on the test clock: it opens
// only from hidden (a 0.5 s pop-in of both scales and the opacity from 0, its controls
// listening from the start; a second opening changes nothing) and stands in the middle of its
// screen; it closes only when open (a 0.5 s pop-out, its controls deaf at once, visible and
// counting as closing until the end), and neither a second close nor an opening changes the
// pop-out's course; closed during its pop-in, the pop-out alone runs on and ends hidden.
// `listening`: its controls listen; `deaf`: none does (not `listening` unless given).
// The caller ends its test when this fails (QTest::currentTestFailed()).
inline void walkOverlay(kit::Overlay* o, const std::function<bool()>& listening,
                        std::function<bool()> deaf = {})
{
    if (!deaf)
        deaf = [listening] { return !listening(); };
    const QByteArray name = o->metaObject()->className();
    o->hide();
    QVERIFY2(!o->isVisible() && !o->isClosing(), name);
    o->show();
    QVERIFY2(o->isVisible() && listening(), name);
    QCOMPARE(o->scaleX(), 0.0);
    QCOMPARE(o->scaleY(), 0.0);
    QCOMPARE(o->opacity(), 0.0);
    o->show(); // open: nothing
    QVERIFY2(o->isVisible() && !o->isClosing(), name);
    QCOMPARE(o->scaleX(), 0.0);
    TestApp::run(250);
    QVERIFY2(o->scaleY() > 0.1 && o->scaleY() < 1, name);
    TestApp::run(250);
    QCOMPARE(o->scaleX(), 1.0);
    QCOMPARE(o->scaleY(), 1.0);
    QCOMPARE(o->opacity(), 1.0);
    QCOMPARE(o->pos(), QPointF(300, 500));

    o->hide();
    QVERIFY2(deaf() && o->isClosing(), name);
    TestApp::run(250);
    const qreal half = o->scaleX();
    QVERIFY2(half > 0 && half < 0.9, name);
    o->hide(); // no new start from full size
    o->show(); // lost
    QCOMPARE(o->scaleX(), half);
    QVERIFY2(o->isVisible() && deaf(), name);
    TestApp::run(249);
    QVERIFY2(o->isVisible(), name);
    TestApp::run(1);
    QVERIFY2(!o->isVisible() && !o->isClosing(), name);
    QCOMPARE(o->opacity(), 0.0);

    o->show();
    TestApp::run(300);
    o->hide();
    TestApp::run(100);
    QVERIFY2(o->scaleX() < 0.9, name);
    TestApp::run(400);
    QVERIFY2(!o->isVisible() && !o->isClosing(), name);
    QCOMPARE(o->scaleX(), 0.0);
}
