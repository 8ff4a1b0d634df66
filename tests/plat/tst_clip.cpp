/*
 * Plays touches on a clip by sending mouse events to a shown view, and logs the clip's signals as
 * words in got. One stage, view and pad are built once and shared by the touch tests, while init
 * empties got before each test. Time between press and release is what Clock::advance gives, as
 * the clock is manual for the whole run. The tests of frames, masks and tint build clips of their
 * own and need no view.
 */
#include "plat/Clip.h"
#include "plat/Clock.h"
#include "plat/Stage.h"
#include <QGraphicsView>
#include <QtTest>

// Touches from the mouse on a clip in a real view: the tap rule, drags and swipes; frames,
// tint and masks.
class TstClip : public QObject {
    Q_OBJECT
    Stage* stage = nullptr;
    QGraphicsView* view = nullptr;
    Clip* pad = nullptr;
    QStringList got;

    void press(QPoint at) { QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at); }
    void release(QPoint at) { QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at); }
    void moveTo(QPoint at)
    {
        // The event has no button as its cause but names the left one as held, which is how a drag
        // looks to the view.
        QMouseEvent e(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(view->viewport(), &e);
    }

private slots:
    void initTestCase()
    {
        // Set before any touch, so a slow machine can't turn a quick swipe into a slow one.
        Clock::setManual(true);
        stage = new Stage(this);
        view = new QGraphicsView(stage);
        // With no frame, no scroll bars and a scene rectangle of the view's own size, a viewport
        // pixel is a scene unit. The pad then covers 100 to 500 both ways, and a press at (200,
        // 200) lands at (100, 100) inside it.
        view->setFrameShape(QFrame::NoFrame);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->resize(600, 1000);
        view->setSceneRect(0, 0, 600, 1000);
        view->show();
        pad = new Clip();
        pad->setBox(QRectF(0, 0, 400, 400));
        pad->setPos(100, 100);
        stage->addItem(pad);
        pad->setTouch(true);
        connect(pad, &Clip::tap, this, [this] { got << "tap"; });
        connect(pad, &Clip::down, this, [this] { got << "down"; });
        connect(pad, &Clip::up, this, [this] { got << "up"; });
        connect(pad, &Clip::swipe, this, [this](int dx, int dy) { got << QString("swipe %1 %2").arg(dx).arg(dy); });
    }
    void init() { got.clear(); }
    void cleanupTestCase()
    {
        // The view goes before the stage it shows, which is a child of this object and is
        // destroyed later.
        delete view;
        Clock::setManual(false);
    }

    // The limit lies between 2 and 3 units: 2 on both axes at once, about 2.8 in a straight line,
    // is still a tap, while 3 on one axis alone is not.
    void tapRule_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("tap");
        QTest::newRow("still") << 0 << 0 << true;
        QTest::newRow("two units") << 2 << 2 << true;
        QTest::newRow("three units across") << 3 << 0 << false;
        QTest::newRow("three units down") << 0 << 3 << false;
    }
    void tapRule()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, tap);
        press(QPoint(200, 200));
        moveTo(QPoint(200 + dx, 200 + dy));
        release(QPoint(200 + dx, 200 + dy));
        // A touch that moved too far loses its tap but keeps its down and up, so a listener that
        // pairs the two is never left waiting.
        QCOMPARE(got.contains("tap"), tap);
        QCOMPARE(got.first(), QString("down"));
        QVERIFY(got.contains("up"));
    }

    // Measured from the press at (250, 200), "right" moves by (130, 10) in 200 ms. "Too slow"
    // makes the same move in 800 ms, so time alone rules it out; "too short" moves just 30 units;
    // "diagonal" moves by (130, 200), with neither axis clearly leading.
    void swipes_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("swipe");
        QTest::newRow("right") << QPoint(380, 210) << 200 << "swipe 1 0";
        QTest::newRow("left") << QPoint(120, 190) << 200 << "swipe -1 0";
        QTest::newRow("down") << QPoint(250, 400) << 200 << "swipe 0 1";
        QTest::newRow("too slow") << QPoint(380, 210) << 800 << "";
        QTest::newRow("too short") << QPoint(280, 200) << 100 << "";
        QTest::newRow("diagonal") << QPoint(380, 400) << 100 << "";
    }
    void swipes()
    {
        QFETCH(QPoint, to);
        QFETCH(int, ms);
        QFETCH(QString, swipe);
        press(QPoint(250, 200));
        // The time passes between the press and the move; the move and the release then share one
        // moment.
        Clock::advance(ms);
        moveTo(to);
        release(to);
        // The log also holds down and up, so the swipe entries are picked out before the first is
        // compared.
        QStringList s = got.filter("swipe");
        QCOMPARE(s.isEmpty() ? QString() : s.first(), swipe);
    }

    void untouchableClipLetsTouchesThrough()
    {
        auto* cover = new Clip();
        cover->setBox(QRectF(0, 0, 600, 1000));
        stage->addItem(cover);
        // The cover lies over the whole scene and above the pad, yet it never had setTouch(true),
        // so the press must reach the pad beneath.
        cover->setZValue(5);
        press(QPoint(200, 200));
        release(QPoint(200, 200));
        QVERIFY(got.contains("tap"));
        // Deleting the cover takes it off the shared stage, so later touches meet the pad alone.
        delete cover;
    }

    void framesByNumberAndLabel()
    {
        Clip c;
        auto* a = new Clip();
        auto* b = new Clip();
        // Frames count from 1, and adding a second one leaves the first current, with the second
        // one's child hidden.
        QCOMPARE(c.addFrame("fa"), 1);
        QCOMPARE(c.addFrame("en"), 2);
        c.addToFrame(1, a);
        c.addToFrame(2, b);
        QCOMPARE(c.currentFrame(), 1);
        QVERIFY(a->isVisible() && !b->isVisible());
        QVERIFY(c.gotoAndStop("en"));
        QCOMPARE(c.currentFrame(), 2);
        QVERIFY(!a->isVisible() && b->isVisible());
        // An unknown label and a number past the last frame both return false and leave frame 2
        // showing.
        QVERIFY(!c.gotoAndStop("de"));
        QVERIFY(!c.gotoAndStop(3));
        QCOMPARE(c.currentLabel(), QString("en"));
    }

    void maskKeepsThePlaceAndClips()
    {
        Clip parent;
        auto* first = new Clip(&parent);
        auto* item = new Clip(&parent);
        auto* last = new Clip(&parent);
        item->setBox(QRectF(0, 0, 100, 1000));
        item->setPos(10, 20);
        // The mask item takes the clip's place among its siblings, index 1 of 0 to 2, which keeps
        // the stacking order. The clip becomes clipped without moving in the scene, and clearMask
        // puts it back at the same index under the same parent.
        QGraphicsItem* m = item->setMaskRect(QRectF(0, 0, 100, 300));
        QCOMPARE(parent.childItems().indexOf(m), 1);
        QCOMPARE(item->scenePos(), QPointF(10, 20));
        QVERIFY(m->flags() & QGraphicsItem::ItemClipsChildrenToShape);
        item->clearMask();
        QCOMPARE(parent.childItems().indexOf(item), 1);
        QCOMPARE(item->parentItem(), &parent);
        Q_UNUSED(first);
        Q_UNUSED(last);
    }

    void tintComesAndGoes()
    {
        Clip c;
        c.setTint(0.5, Qt::red);
        QVERIFY(c.graphicsEffect());
        // An amount of 0 must remove the effect itself, since an effect left in place would still
        // have the item drawn offscreen.
        c.setTintAmount(0);
        QVERIFY(!c.graphicsEffect());
    }
};

QTEST_MAIN(TstClip)
#include "tst_clip.moc"
