#include "app/Btn.h"
#include "app/Scr.h"
#include "app/kit/Overlay.h"
#include "app/kit/Overlays.h"
#include "OverlayWalk.h"
#include "TestApp.h"
#include <QPointer>
#include <QtTest>

namespace {
// An overlay with one button, counting its openings and backs; it may be barred from opening.
class Probe : public kit::Overlay {
public:
    explicit Probe(QGraphicsItem* parent) : Overlay(parent)
    {
        setArt(QStringLiteral("shw_txtCpy"));
        ok = new Btn(this);
        ok->init();
    }
    void activate() override
    {
        ok->activate();
        Overlay::activate();
    }
    void deactivate() override
    {
        ok->deactivate();
        Overlay::deactivate();
    }
    void back() override
    {
        ++backs;
        Overlay::back();
    }
    Btn* ok;
    int openings = 0, backs = 0;
    bool barred = false;

protected:
    bool mayOpen() const override { return !barred; }
    void opening() override { ++openings; }
};
}

class TstKitOverlay : public QObject {
    Q_OBJECT
private slots:
    // Built hidden in the middle of the screen; opens only from hidden (0.5 s pop-in, its
    // controls listening from the start), closes only when open (0.5 s pop-out, deaf at once,
    // still visible until the end); a closing overlay does not reopen; closeNow ends all.
    void opensAndCloses()
    {
        TestApp app;
        auto* o = new Probe(TestApp::cur());
        QVERIFY(!o->isVisible());
        QCOMPARE(o->pos(), QPointF(300, 500)); // built in the middle
        walkOverlay(o, [o] { return o->ok->isActive() && o->touch(); }, [o] { return !o->ok->isActive() && !o->touch(); });
        if (QTest::currentTestFailed())
            return;
        // A second opening while open and one while closing were none.
        QCOMPARE(o->openings, 2);

        o->show();
        TestApp::run(100);
        o->hide();
        o->closeNow();
        QVERIFY(!o->isVisible() && !o->isClosing());
        TestApp::run(500);
        QVERIFY(!o->isVisible());

        o->barred = true;
        o->show();
        QVERIFY(!o->isVisible());
        QCOMPARE(o->openings, 3);
    }

    // The back key goes to the topmost open layer only (a closing one still counts), then to
    // the next; with none open it does nothing and says so. A layer given by functions and an
    // overlay that is gone take part as well.
    void backTakesTheTopmostOpenLayer()
    {
        TestApp app;
        auto* low = new Probe(TestApp::cur());
        auto* high = new Probe(TestApp::cur());
        QPointer<Probe> gone = new Probe(TestApp::cur());
        bool selOpen = false;
        int selBacks = 0;
        kit::Overlays layers;
        layers.add(low);
        layers.add(high);
        layers.add(gone);
        layers.add([&] { return selOpen; }, [&] {
            ++selBacks;
            selOpen = false;
        });
        layers.add({}, {}); // no layer
        QVERIFY(!layers.back());

        low->show();
        high->show();
        gone->show();
        delete gone;
        selOpen = true;
        TestApp::run(500);
        QVERIFY(layers.back());
        QCOMPARE(selBacks, 1);
        QCOMPARE(high->backs, 0);

        QVERIFY(layers.back());
        QCOMPARE(high->backs, 1);
        QVERIFY(high->isClosing());
        QVERIFY(layers.back()); // still closing: it takes the key again
        QCOMPARE(high->backs, 2);
        QCOMPARE(low->backs, 0);
        TestApp::run(500);
        QVERIFY(layers.back());
        QCOMPARE(low->backs, 1);
        TestApp::run(500);
        QVERIFY(!layers.back());
        QCOMPARE(low->backs, 1);
    }
};

QTEST_MAIN(TstKitOverlay)
#include "tst_kit_overlay.moc"
