/*
 * Drives IOSScrollArea through the signals of a Stage and checks where its item lies after drags,
 * flings, wheel turns and changes of item or size. Time is manual: init stops the clock and a test
 * moves it on with Clock::advance, so frames and fling ticks fall at exact, repeatable moments.
 * World builds the stage, clip and area and plays the finger; the usual order is down, then a move
 * and a frame for each step, then up, then an advance that lets the fling run. Positions are those
 * of the item in its parent clip, so content moving up has a falling y.
 */
#include "plat/Clip.h"
#include "plat/Clock.h"
#include "plat/Frame.h"
#include "plat/IOSScrollArea.h"
#include "plat/Stage.h"
#include <QGraphicsView>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>
#include <cmath>
#include <stdexcept>

using Points = QList<QPointF>;
using Offsets = QList<qreal>;

namespace {
// A stage with a parent clip holding a 600 x 630 area at (0, 100) and its item, a clip of
// the given size lying at (0, 100): S = (0, 100), E = (600 - w, 730 - h).
struct World {
    // The stage is a QGraphicsScene and deletes the items put on it, so the raw pointers below
    // need no delete and are valid as long as the stage lives.
    Stage stage;
    Clip* parent = new Clip;
    Clip* item = nullptr;
    IOSScrollArea* area = nullptr;
    // The last touch-down point, not the latest position: moveBy measures from it and up() reports
    // it.
    QPointF finger;

    explicit World(QSizeF itemSize = QSizeF(1200, 2000), int type = IOSScrollArea::VERTICAL)
    {
        stage.addItem(parent);
        area = addArea(QRectF(0, 100, 600, 630), itemSize, "textMc", &item);
        area->setType(type);
    }
    // Adds an area and its item as siblings at the same place in the parent clip. The name is what
    // setItem(QString) later finds the item by. Listening starts last, once the area has its size
    // and item.
    IOSScrollArea* addArea(const QRectF& r, QSizeF itemSize, const QString& name, Clip** itemOut)
    {
        auto* c = new Clip(parent);
        c->setObjectName(name);
        c->setBox(QRectF(QPointF(0, 0), itemSize));
        c->setPos(r.topLeft());
        auto* a = new IOSScrollArea(parent);
        a->setPos(r.topLeft());
        a->setSize(r.width(), r.height());
        a->setItem(c);
        a->scrollOn();
        *itemOut = c;
        return a;
    }
    void down(QPointF p)
    {
        finger = p;
        emit stage.down(p);
    }
    // Offsets do not add up: moveBy(-20) and then moveBy(-50) leave the finger 50 from the touch,
    // not 70.
    void moveBy(QPointF d) // from the touch-down point
    {
        emit stage.move(finger + d);
    }
    void up() { emit stage.up(finger); }
    // One display frame. The tests read a dragged position only after one, since a move is
    // followed by a frame before the item is compared.
    static void frame() { Clock::advance(Clock::FRAME); }
    // Touch at p, then one frame per offset (from p) along y.
    void dragY(const Offsets& ys, QPointF p = QPointF(300, 400))
    {
        down(p);
        for (qreal y : ys) {
            emit stage.move(p + QPointF(0, y));
            frame();
        }
    }
    void dragAlong(Qt::Orientation o, const Offsets& ds)
    {
        const QPointF p(300, 400);
        down(p);
        for (qreal d : ds) {
            emit stage.move(p + (o == Qt::Horizontal ? QPointF(d, 0) : QPointF(0, d)));
            frame();
        }
    }
    qreal posOn(Qt::Orientation o) const { return o == Qt::Horizontal ? item->x() : item->y(); }
    void setPosOn(Qt::Orientation o, qreal v) const { o == Qt::Horizontal ? item->setX(v) : item->setY(v); }
};
}

class TstScrollArea : public QObject {
    Q_OBJECT
private slots:
    // With the manual clock no fling tick falls between two checks however slow the machine is;
    // cleanup gives the real clock back even when a test has failed.
    void init() { Clock::setManual(true); }
    void cleanup() { Clock::setManual(false); }

    void dragFollowsTheFingerWithResistancePastAnEdge_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<Points>("fingers"); // offset from the touch-down point, one per frame
        QTest::addColumn<Points>("expected");
        QTest::newRow("vertical inside: one to one, x kept") << 1 << QPointF(0, 100)
            << Points{{-20, -50}, {-20, -100}} << Points{{0, 50}, {0, 0}};
        // The pull is half the overshoot that the previous frame left. The finger asks for 160
        // each time: frame 1 starts at the edge and gets 160, frame 2 takes off 60 / 2 and gives
        // 130, frame 3 takes off 30 / 2 and gives 145. Holding still therefore swings towards a
        // resting point and does not stay put.
        QTest::newRow("past the start: half the overshoot off") << 1 << QPointF(0, 100)
            << Points{{0, 60}, {0, 60}, {0, 60}} << Points{{0, 160}, {0, 130}, {0, 145}};
        // The touch finds the item 20 past the end at -1270, so a finger that does not move still
        // brings it back by 10, to -1280. The next pull is half of the 10 left, taken from the
        // touched position again: -1290 + 5.
        QTest::newRow("touched past the end: stays, pulled from there") << 1 << QPointF(0, -1290)
            << Points{{0, 0}, {0, 0}} << Points{{0, -1280}, {0, -1285}};
        QTest::newRow("horizontal past the end, y kept") << 2 << QPointF(-600, 100)
            << Points{{-40, 30}, {-40, 30}, {-40, 30}} << Points{{-640, 100}, {-620, 100}, {-630, 100}};
        QTest::newRow("both axes") << 3 << QPointF(-100, 0) << Points{{-30, -40}} << Points{{-130, -40}};
        QTest::newRow("vertical: x right of its start is left alone") << 1 << QPointF(50, 0)
            << Points{{0, -10}} << Points{{50, -10}};
    }
    void dragFollowsTheFingerWithResistancePastAnEdge()
    {
        QFETCH(int, type);
        QFETCH(QPointF, start);
        QFETCH(Points, fingers);
        QFETCH(Points, expected);
        World w(QSizeF(1200, 2000), type);
        w.item->setPos(start);
        w.down(QPointF(300, 400));
        QCOMPARE(w.item->pos(), start); // a touch alone moves nothing
        QVERIFY(w.area->dragging());
        for (int i = 0; i < fingers.size(); ++i) {
            w.moveBy(fingers[i]);
            World::frame();
            QCOMPARE(w.item->pos(), expected[i]);
        }
        w.up();
        QVERIFY(!w.area->dragging());
    }

    // The speed at release is half the sum of the last two frame steps, a step that was never made
    // counting as 0. It is in px per fling tick, and its sign is the direction of the content.
    void releaseSpeed_data()
    {
        QTest::addColumn<qreal>("start");
        QTest::addColumn<Offsets>("fingers");
        QTest::addColumn<qreal>("speed");
        QTest::newRow("no frame") << 0.0 << Offsets{} << 0.0;
        QTest::newRow("one frame: half its step") << 0.0 << Offsets{10} << 5.0;
        // The offsets -2, -12, -16 are steps of -2, -10 and -4; the first is forgotten and the
        // other two average -7.
        QTest::newRow("average of the last two steps") << 0.0 << Offsets{-2, -12, -16} << -7.0;
        QTest::newRow("exactly 3 flings") << 0.0 << Offsets{-3, -6} << -3.0;
        // Steps of -2 and -3 average -2.5, too slow to fling, so the speed is dropped to 0 and not
        // passed on as it is.
        QTest::newRow("below 3: none") << 0.0 << Offsets{-2, -5} << 0.0;
        // From the edge at 100 the item goes to 120 and then, with the pull of 10, to 130. Steps
        // of 20 and 10 average 15, and the release past the edge halves that.
        QTest::newRow("past an edge: halved") << 100.0 << Offsets{20, 40} << 7.5; // steps 20, 10
    }
    void releaseSpeed()
    {
        QFETCH(qreal, start);
        QFETCH(Offsets, fingers);
        QFETCH(qreal, speed);
        World w;
        w.item->setY(start);
        w.dragY(fingers);
        w.up();
        QCOMPARE(w.area->speed(Qt::Vertical), speed);
        QVERIFY(!w.area->flinging(Qt::Horizontal)); // a vertical area never moves x
    }

    void flingInsideTheBoundsSlowsEachTickAndStops_data()
    {
        // The speed is chosen so that the whole run stays inside the bounds: upwards it is
        // released at -39.9 and travels about 711 more, well short of the end at -1270.
        QTest::addColumn<qreal>("start");
        QTest::addColumn<qreal>("v"); // two frame steps of v: released with v px per tick
        // 72 ticks leave 0.078 px per tick, the first speed within 0.1 of a stop.
        QTest::newRow("upwards") << 0.0 << -19.95;
        QTest::newRow("downwards") << -1000.0 << 19.95;
    }
    void flingInsideTheBoundsSlowsEachTickAndStops()
    {
        QFETCH(qreal, start);
        QFETCH(qreal, v);
        World w;
        w.item->setY(start);
        w.dragY({v, 2 * v});
        // Starts with the release position, so that ys[k] - ys[k - 1] is the movement of tick k.
        // The connection is made before the release so as not to miss the first tick.
        QList<qreal> ys{w.item->y()};
        connect(w.area, &IOSScrollArea::scrolled, this, [&] { ys << w.item->y(); });
        w.up();

        Clock::advance(500);
        QCOMPARE(int(ys.size()) - 1, 60); // 120 ticks a second: floor(500 / 8.3)
        Clock::advance(2000);
        QVERIFY(!w.area->flinging());
        const int ticks = int(ys.size()) - 1;
        QCOMPARE(ticks, 72);
        const qreal sign = v > 0 ? 1 : -1;
        // Each tick first takes 0.276 off the speed and then moves: 19.95 gives 19.674 on tick 1
        // and 19.95 - 72 * 0.276 = 0.078 on tick 72, the last. The sign makes the loss work
        // against the movement either way.
        for (int k = 1; k <= ticks; ++k)
            QVERIFY2(qAbs(ys[k] - ys[k - 1] - (v - sign * 0.276 * k)) < 1e-9, qPrintable(QString::number(k)));
        QCOMPARE(w.area->stress(Qt::Vertical), IOSScrollArea::NONE);
        const qreal rest = w.item->y();
        // A further second without any movement shows that the fling has really ended.
        Clock::advance(1000);
        QCOMPARE(w.item->y(), rest);
    }

    void flingPastAnEdgeComesBackToIt_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qreal>("start");
        QTest::addColumn<Offsets>("fingers");
        QTest::addColumn<qreal>("rest"); // NaN: somewhere inside the bounds
        // Vertical: S = 100, E = -1270; horizontal: S = 0, E = -600.
        QTest::newRow("released past the start, moving on") << 1 << 70.0 << Offsets{25, 50} << 100.0;
        // The pull leaves the item at 102.25 and its last steps, 0.5 and 0.75, are too small for a
        // fling speed. It must still go back, so the return cannot depend on having a speed.
        QTest::newRow("released past the start, slow") << 1 << 100.0 << Offsets{1, 2, 3} << 100.0;
        QTest::newRow("fast from inside into the start") << 1 << 0.0 << Offsets{30, 60} << 100.0;
        // Released at -1260, still inside, with -30 per tick: here the fling itself crosses the
        // edge and has to turn round.
        QTest::newRow("fast from inside into the end") << 1 << -1200.0 << Offsets{-30, -60} << -1270.0;
        QTest::newRow("released past the end, slow") << 1 << -1270.0 << Offsets{-2, -4} << -1270.0;
        QTest::newRow("horizontal, into the end") << 2 << -550.0 << Offsets{-30, -60} << -600.0;
        // Released moving back into the content, it still comes to rest at the edge.
        QTest::newRow("from past the start, moving back") << 1 << 100.0 << Offsets{80, 60, 50} << 100.0;
        // The drag gives -1350, -1290 and -1310. The last step goes outwards, but the average of
        // 60 and -20 is 20, so the release counts as moving back in.
        QTest::newRow("from past the end, moving back") << 1 << -1270.0 << Offsets{-80, -60, -50} << -1270.0;
        // Touched while it bounces back from far past the end: the drag's pull towards the edge
        // is a step back into the content.
        QTest::newRow("touched far past the end") << 1 << -1480.0 << Offsets{-9} << -1270.0;
    }
    void flingPastAnEdgeComesBackToIt()
    {
        QFETCH(int, type);
        QFETCH(qreal, start);
        QFETCH(Offsets, fingers);
        QFETCH(qreal, rest);
        const auto o = type == 2 ? Qt::Horizontal : Qt::Vertical;
        World w(QSizeF(1200, 2000), type);
        w.setPosOn(o, start);
        w.dragAlong(o, fingers);
        w.up();
        // Long enough for the slowest of these returns to finish.
        Clock::advance(3000);
        QVERIFY(!w.area->flinging());
        if (std::isnan(rest)) {
            QCOMPARE(w.area->stress(o), IOSScrollArea::NONE);
            QVERIFY(w.posOn(o) < w.area->startPos(o));
        } else {
            // Compared with == and not with QCOMPARE, which allows a small difference for doubles:
            // the item has to be put exactly on the edge, not just come close.
            QVERIFY2(w.posOn(o) == rest, qPrintable(QString::number(w.posOn(o), 'g', 17)));
        }
    }

    void aFastFlingPastAnEdgeIsDividedFirst()
    {
        World w;
        w.item->setY(0);
        w.dragY({60, 120}); // released at 120, past the start: 60 halved to 30
        QList<qreal> ys{w.item->y()};
        connect(w.area, &IOSScrollArea::scrolled, this, [&] { ys << w.item->y(); });
        w.up();
        Clock::advance(20); // two ticks, at 8.3 and 16.6 ms
        QCOMPARE(ys.size(), 3);
        // Past an edge a speed above 20 is first divided by 1.84, and each tick takes off 1.84
        // instead of 0.276. So 30 becomes about 16.30, and the first tick moves about 14.46.
        QCOMPARE(ys[1] - ys[0], 30 / 1.84 - 1.84);
        // At about 14.46 the speed is under the limit, so it is not divided again and only loses
        // another 1.84, moving about 12.62.
        QCOMPARE(ys[2] - ys[1], 30 / 1.84 - 2 * 1.84); // no longer above 20
    }

    void touchOutsideStopsTheFlingAndSnapsOnlyPastTheStart_data()
    {
        QTest::addColumn<qreal>("start");
        QTest::addColumn<Offsets>("fingers");
        QTest::addColumn<IOSScrollArea::Edge>("past");
        QTest::newRow("past the start: put at the start") << 70.0 << Offsets{25, 50} << IOSScrollArea::START;
        // Released at -1260, 10 short of the end; the ticks before the touch carry it across.
        QTest::newRow("past the end: left there") << -1200.0 << Offsets{-30, -60} << IOSScrollArea::END;
        QTest::newRow("inside: left there") << 0.0 << Offsets{-30, -60} << IOSScrollArea::NONE;
    }
    void touchOutsideStopsTheFlingAndSnapsOnlyPastTheStart()
    {
        QFETCH(qreal, start);
        QFETCH(Offsets, fingers);
        QFETCH(IOSScrollArea::Edge, past);
        World w;
        w.item->setY(start);
        w.dragY(fingers);
        w.up();
        // Three ticks, at 8.3, 16.6 and 24.9 ms: enough to be past the edge and too few to have
        // come back.
        Clock::advance(30);
        QVERIFY(w.area->flinging());
        QCOMPARE(w.area->stress(Qt::Vertical), past);
        const qreal was = w.item->y();

        w.down(QPointF(300, 900)); // below the area
        QVERIFY(!w.area->flinging());
        QVERIFY(!w.area->dragging());
        // The two edges are not treated alike: past the start the item jumps to 100 at once, while
        // past the end it stays out where the touch caught it.
        QCOMPARE(w.item->y(), past == IOSScrollArea::START ? 100.0 : was);
        // The touch began outside, so moving into the area afterwards must not start a drag, nor
        // the release a fling.
        w.moveBy(QPointF(0, -200));
        World::frame();
        w.up();
        Clock::advance(1000);
        QCOMPARE(w.item->y(), past == IOSScrollArea::START ? 100.0 : was);
    }

    void contentShorterThanTheAreaRestsAtTheStart_data()
    {
        QTest::addColumn<Offsets>("fingers");
        QTest::newRow("touch and release") << Offsets{};
        QTest::newRow("held still") << Offsets{0, 0, 0, 0};
        QTest::newRow("slow") << Offsets{2, 4};
        QTest::newRow("fast down") << Offsets{30, 60};
        QTest::newRow("fast up") << Offsets{-30, -60};
    }
    void contentShorterThanTheAreaRestsAtTheStart()
    {
        QFETCH(Offsets, fingers);
        World w(QSizeF(600, 200));
        QCOMPARE(w.area->endPos(Qt::Vertical), 530.0); // beyond the start by 630 - 200
        // With short content the end (530) lies below the start (100), so an item resting at the
        // start already counts as past the end. A stress of END therefore does not mean that such
        // content is out of place.
        QCOMPARE(w.area->stress(Qt::Vertical), IOSScrollArea::END);
        w.dragY(fingers);
        w.up();
        Clock::advance(5000);
        QVERIFY(!w.area->flinging());
        // The start wins over the end whichever way the content was thrown; aiming for the end
        // would leave it at 530, at the bottom of the area.
        QCOMPARE(w.item->y(), 100.0);
    }

    void argumentErrors()
    {
        World w;
        QCOMPARE(w.area->scrollType(), IOSScrollArea::VERTICAL);
        for (int bad : {0, 4, -1})
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, w.area->setType(bad));
        // A refused type leaves the old one in force.
        QCOMPARE(w.area->scrollType(), IOSScrollArea::VERTICAL);
        w.area->setType(3);
        QCOMPARE(w.area->property("type").toInt(), 3);

        try {
            w.area->setItem(QStringLiteral("noSuchClip"));
            QFAIL("an unknown name was taken");
        } catch (const std::invalid_argument& e) {
            QVERIFY(QString::fromUtf8(e.what()).contains("noSuchClip"));
        }
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, w.area->setItem(static_cast<Clip*>(nullptr)));
        // Neither the unknown name nor the null pointer has displaced the item set before.
        QCOMPARE(w.area->item(), w.item);
        // qgraphicsitem_cast compares type numbers, so the area needs one of its own: the first
        // cast has to recognise it and the second must not take it for a rectangle item.
        QVERIFY(qgraphicsitem_cast<IOSScrollArea*>(static_cast<QGraphicsItem*>(w.area)) == w.area);
        QVERIFY(!qgraphicsitem_cast<QGraphicsRectItem*>(static_cast<QGraphicsItem*>(w.area)));
    }

    // A sideways area that takes the wheel sideways: S = 0, E = -600 on x.
    void wheelMovesTheContentUpToTheEdgeItMovesTowards_data()
    {
        QTest::addColumn<qreal>("start");
        QTest::addColumn<QPointF>("by");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<qreal>("expected");
        const QPointF in(300, 400);
        QTest::newRow("inside: by the distance") << -200.0 << QPointF(-100, 0) << in << -300.0;
        // -550 - 100 would be -650; the movement is cut at the edge, so a wheel cannot overshoot
        // as a finger can.
        QTest::newRow("to the end edge, no further") << -550.0 << QPointF(-100, 0) << in << -600.0;
        QTest::newRow("to the start edge, no further") << -50.0 << QPointF(100, 0) << in << 0.0;
        // An item already outside is neither pushed further nor snapped to the edge. Moving
        // inwards it goes by the plain distance, so the next row ends at 20, still past the start.
        QTest::newRow("past the start: not further out") << 50.0 << QPointF(30, 0) << in << 50.0;
        QTest::newRow("past the start: back in") << 50.0 << QPointF(-30, 0) << in << 20.0;
        QTest::newRow("past the end: not further out") << -700.0 << QPointF(-30, 0) << in << -700.0;
        QTest::newRow("an upright scroll leaves it") << -200.0 << QPointF(0, -50) << in << -200.0;
        QTest::newRow("outside the area") << -200.0 << QPointF(-100, 0) << QPointF(300, 900) << -200.0;
    }
    void wheelMovesTheContentUpToTheEdgeItMovesTowards()
    {
        QFETCH(qreal, start);
        QFETCH(QPointF, by);
        QFETCH(QPointF, at);
        QFETCH(qreal, expected);
        World w(QSizeF(1200, 2000), IOSScrollArea::HORIZONTAL);
        w.area->setWheel(IOSScrollArea::HORIZONTAL);
        w.item->setX(start);
        emit w.stage.wheel(at, by);
        QCOMPARE(w.item->x(), expected);
        QCOMPARE(w.item->y(), 100.0);
    }

    void wheelStopsAFlingAndIsOffUnlessGiven()
    {
        World w(QSizeF(1200, 2000), IOSScrollArea::HORIZONTAL);
        emit w.stage.wheel(QPointF(300, 400), QPointF(-100, 0));
        QCOMPARE(w.item->x(), 0.0); // no wheel by default
        w.area->setWheel(IOSScrollArea::HORIZONTAL);
        w.dragAlong(Qt::Horizontal, {-30, -60});
        w.up();
        Clock::advance(30);
        QVERIFY(w.area->flinging(Qt::Horizontal));
        const qreal was = w.item->x();
        emit w.stage.wheel(QPointF(300, 400), QPointF(-10, 0));
        QVERIFY(!w.area->flinging());
        // The wheel moves the item from where the fling had brought it, and nothing of the fling's
        // speed is added afterwards.
        QCOMPARE(w.item->x(), was - 10);
        Clock::advance(500);
        QCOMPARE(w.item->x(), was - 10);
        // Off, it takes no wheel.
        w.area->scrollOff();
        emit w.stage.wheel(QPointF(300, 400), QPointF(-10, 0));
        QCOMPARE(w.item->x(), was - 10);
        // 0 is not among the refused values here, as it is for setType.
        for (int bad : {-1, 4})
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, w.area->setWheel(bad));
        QCOMPARE(w.area->wheelAxes(), IOSScrollArea::HORIZONTAL);
    }

    // The stage gives a wheel's turn in design units: a touchpad's pixels through the view's
    // stretch, a wheel's notches at the notch's distance; a clip that takes the wheel keeps it.
    void stageReportsTheWheelInDesignUnits_data()
    {
        QTest::addColumn<QPoint>("pixels");
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<QPointF>("by");
        // When both are given, the pixels count and the angle is ignored: -40 window pixels in a
        // view stretched by 2 are -20 on the stage.
        QTest::newRow("touchpad sideways") << QPoint(-40, 0) << QPoint(-80, 0) << QPointF(-20, 0);
        QTest::newRow("touchpad both ways") << QPoint(10, -8) << QPoint(20, -16) << QPointF(5, -4);
        // Without pixels the angle is used, 120 being one notch and 240 two.
        QTest::newRow("wheel notch sideways") << QPoint() << QPoint(-120, 0) << QPointF(-Stage::WHEEL_NOTCH, 0);
        QTest::newRow("wheel notch upright") << QPoint() << QPoint(0, 240) << QPointF(0, 2 * Stage::WHEEL_NOTCH);
    }
    void stageReportsTheWheelInDesignUnits()
    {
        QFETCH(QPoint, pixels);
        QFETCH(QPoint, angle);
        QFETCH(QPointF, by);
        Stage stage;
        QGraphicsView view(&stage);
        // No frame, no scroll bars and top-left alignment keep the stage's origin in the view's
        // corner, so that window and stage points differ by the scale of 2 alone.
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.resize(1200, 2000);
        view.scale(2, 2);
        QSignalSpy spy(&stage, &Stage::wheel);
        const QPointF at(400, 600); // window pixels: (200, 300) on the stage
        QWheelEvent e(at, view.viewport()->mapToGlobal(at), pixels, angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        // Sent straight to the viewport, the event is handled before sendEvent returns, so the spy
        // can be read at once and the view need not be shown.
        QCoreApplication::sendEvent(view.viewport(), &e);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toPointF(), QPointF(200, 300));
        QCOMPARE(spy.at(0).at(1).toPointF(), by);

        // A pinching clip under the pointer takes Ctrl + wheel for itself.
        auto* pinching = new Clip;
        pinching->setBox(QRectF(0, 0, 600, 1000));
        pinching->setPinch(true);
        stage.addItem(pinching);
        QWheelEvent ctrl(at, view.viewport()->mapToGlobal(at), pixels, angle, Qt::NoButton, Qt::ControlModifier,
                         Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.viewport(), &ctrl);
        // Still the one signal from before: the Ctrl wheel ended at the clip, so a scroll area
        // listening to the stage would not move during a pinch.
        QCOMPARE(spy.size(), 1);
    }

    void itemMaskAndUpdate()
    {
        World w;
        QGraphicsItem* m = w.item->maskItem();
        QVERIFY(m);
        // The mask is a box in the parent clip and not a part of the item, so it stays in place
        // while the content scrolls.
        QCOMPARE(m->parentItem(), w.parent);
        QCOMPARE(m->boundingRect(), QRectF(0, 100, 600, 630));
        // zero() is where the item lay when it was set, not the area's own position; the two are
        // the same here.
        QCOMPARE(w.area->zero(), QPointF(0, 100));

        // Full screen: a new height, the item again by name (masked already), then update.
        w.item->setY(-300);
        w.area->setSize(600, 880);
        w.area->setItem(QStringLiteral("textMc"));
        QCOMPARE(w.area->item(), w.item);
        // Setting the same item again takes its present place, -300, as the new zero, which would
        // be wrong as a start edge once the content has been scrolled.
        QCOMPARE(w.area->zero(), QPointF(0, -300));
        QCOMPARE(w.item->maskItem()->boundingRect(), QRectF(0, 100, 600, 880));
        w.area->update();
        // update() moves the zero to the origin without moving the item, as the drag below shows
        // by going on from -300. The end then follows from it: 0 + 880 - 2000 = -1120.
        QCOMPARE(w.area->zero(), QPointF(0, 0));
        QVERIFY(w.item->maskItem());
        QCOMPARE(w.area->endPos(Qt::Vertical), -(2000.0 - 880));
        w.dragY({-10}); // the drag goes on from where the content lies
        QCOMPARE(w.item->y(), -310.0);
        w.up();
        Clock::advance(1000);
        int boxes = 0;
        for (QGraphicsItem* k : w.parent->childItems())
            boxes += k->flags() & QGraphicsItem::ItemClipsChildrenToShape ? 1 : 0;
        // Setting the item twice and updating must not stack masks: a single clipping box is left
        // in the parent.
        QCOMPARE(boxes, 1);

        // Another item: the old one keeps its mask until update.
        auto* other = new Clip(w.parent);
        other->setObjectName("other");
        other->setBox(QRectF(0, 0, 600, 100));
        w.area->setItem(QStringLiteral("other"));
        QVERIFY(w.item->maskItem());
        QVERIFY(other->maskItem());
        w.area->update();
        QVERIFY(!w.item->maskItem());
        // Deleting a graphics item deletes its children too, so it matters that the item is a
        // direct child of the clip once its mask has gone.
        QCOMPARE(w.item->parentItem(), w.parent);
        QVERIFY(other->maskItem());
    }

    void scrollOffEndsADragWithoutAFlingAndLetsAFlingRun()
    {
        World w;
        w.item->setY(0);
        int ticks = 0;
        // Its end cuts the connection, so the lambda cannot be called after the local counter it
        // refers to is gone.
        QObject ctx;
        connect(Frame::i(), &Frame::tick, &ctx, [&] { ++ticks; });
        w.dragY({-20, -40});
        QCOMPARE(w.item->y(), -40.0);
        // Steps of -20 and -20 would fling on a release; scrollOff in mid-drag throws that speed
        // away and leaves the item where it is.
        w.area->scrollOff();
        QVERIFY(!w.area->dragging());
        QVERIFY(!w.area->listening());
        w.moveBy(QPointF(0, -100));
        w.up();
        ticks = 0;
        Clock::advance(500);
        QCOMPARE(ticks, 0); // the frame tick was given back
        QVERIFY(!w.area->flinging());
        QCOMPARE(w.item->y(), -40.0);
        w.down(QPointF(300, 400));
        QVERIFY(!w.area->dragging());
        w.up();

        // A fling already running goes on after scrollOff, and no touch stops it then.
        w.area->scrollOn();
        w.dragY({-20, -40});
        w.up();
        w.area->scrollOff();
        Clock::advance(50);
        w.down(QPointF(300, 400));
        QVERIFY(w.area->flinging());
        w.up();
        Clock::advance(3000);
        QVERIFY(!w.area->flinging());
        // The second drag releases at -80 with -20 per tick, and the 50 ms before the touch hold
        // six ticks, which bring it to about -194. Being beyond -200 therefore proves that the
        // touch did not stop it.
        QVERIFY(w.item->y() < -200);
    }

    void aTouchOnOneAreaStopsAnothersFling()
    {
        World w; // its area covers y 100 to 730
        Clip* rowText = nullptr;
        IOSScrollArea* row = w.addArea(QRectF(0, 800, 600, 80), QSizeF(1500, 80), "row", &rowText);
        row->setType(IOSScrollArea::HORIZONTAL);

        // The stage tells both areas of each touch, and each decides by its own rectangle: 840
        // lies in the row (800 to 880) and below the first area (up to 730).
        w.down(QPointF(300, 840));
        QVERIFY(row->dragging());
        QVERIFY(!w.area->dragging());
        for (qreal x : {-30.0, -60.0}) {
            w.moveBy(QPointF(x, 0));
            World::frame();
        }
        w.up();
        Clock::advance(30);
        QVERIFY(row->flinging());
        const qreal was = rowText->x();

        // One touch does two things: it is outside the row, whose fling it stops, and inside the
        // first area, where it begins a drag.
        w.down(QPointF(300, 400));
        QVERIFY(!row->flinging());
        QVERIFY(!row->dragging());
        QVERIFY(w.area->dragging());
        w.moveBy(QPointF(0, -50));
        World::frame();
        w.up();
        Clock::advance(1000);
        // The row lies where the touch stopped it, although the finger moved and a fling ran in
        // the other area meanwhile.
        QCOMPARE(rowText->x(), was);
        QVERIFY(w.item->y() < 100);
    }
};

// QTEST_MAIN makes a QApplication when the build uses the widgets module; the QGraphicsView in the
// stage's wheel test cannot be created without one.
QTEST_MAIN(TstScrollArea)
#include "tst_scrollarea.moc"
