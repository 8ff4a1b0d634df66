#include "app/App.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "app/_toast/Toast.h"
#include "app/kit/Stepper.h"
#include "app/kit/StepperBtn.h"
#include "app/kit/Toggle.h"
#include "app/stn/Stn.h"
#include "app/stn/bdy/Bdy.h"
#include "ast/Bck.h"
#include "ast/Fil.h"
#include "ast/Ops.h"
#include "ast/Qry.h"
#include "ast/ShwNtv.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "plat/IOSScrollArea.h"
#include "TestApp.h"
#include "app/kit/BBck.h"
#include "plat/TextField.h"
#include <QDir>
#include <QtTest>
#include <climits>

namespace {
stn::Stn* screen() { return stn::Stn::current(); }
stn::Bdy* bdy() { return screen()->bdy; }

// Opens the settings from home.
void open()
{
    Mov::fwd("stn");
    TestApp::run(600);
}

// A touch on a control that ends dy units lower, released over it; then its press runs out.
void tap(Clip* c, qreal dy = 0)
{
    const QPointF at = c->sceneBoundingRect().center();
    emit c->down(at);
    emit c->up(at + QPointF(0, dy));
}

Stepper* selector(const QString& n)
{
    return n == "bQry" ? bdy()->bQry : n == "bRpt" ? bdy()->bRpt : bdy()->bTmr;
}

}

// The settings screen: its selectors and toggles and what they change, the tap rule, and the
// save on back (not on help).
class TstStn : public QObject {
    Q_OBJECT
private slots:
    void selectorsStepAndWrap_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<unsigned>("from");
        QTest::addColumn<int>("dir");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<unsigned>("last");
        QTest::newRow("repeats up") << "bRpt" << 0u << 1 << QStringList{"1 Times", "2 Times", "Inactive"} << 0u;
        QTest::newRow("repeats down") << "bRpt" << 0u << -1 << QStringList{"2 Times"} << 2u;
        QTest::newRow("timer up") << "bTmr" << 0u << 1
                                  << QStringList{"15 Minutes", "30 Minutes", "45 Minutes", "1 Hour", "Inactive"} << 0u;
        QTest::newRow("timer down") << "bTmr" << 0u << -1 << QStringList{"1 Hour", "45 Minutes"} << 45u;
        QTest::newRow("reciter past the last") << "bQry" << 24u << 1 << QStringList{"reciter 1"} << 1u;
        QTest::newRow("reciter before the first") << "bQry" << 1u << -1 << QStringList{"reciter 24"} << 24u;
        // A number beyond the table: plus goes to 1, minus one down at a time.
        QTest::newRow("reciter beyond, up") << "bQry" << 30u << 1 << QStringList{"reciter 1"} << 1u;
        QTest::newRow("reciter beyond, down") << "bQry" << 30u << -1 << QStringList{"", ""} << 28u;
        // A number from a damaged file that no int holds never turns negative.
        QTest::newRow("reciter huge") << "bQry" << 4294967295u << 1 << QStringList{"reciter 1"} << 1u;
    }
    void selectorsStepAndWrap()
    {
        QFETCH(QString, name);
        QFETCH(unsigned, from);
        QFETCH(int, dir);
        QFETCH(QStringList, shown);
        QFETCH(unsigned, last);
        TestApp app("en");
        QCOMPARE(Qry::ttl(), 24);
        Stn::qryNum = Stn::arbRpt = Stn::timMin = 0;
        (name == "bQry" ? Stn::qryNum : name == "bRpt" ? Stn::arbRpt : Stn::timMin) = from;
        open();
        Stepper* s = selector(name);
        for (const QString& expected : shown) {
            tap(dir > 0 ? s->bPls : s->bMin);
            TestApp::run(260);
            const QString want = expected.startsWith("reciter ")
                ? stn::Bdy::qryName(expected.mid(8).toUInt())
                : expected;
            QCOMPARE(s->txt->text(), want);
        }
        QCOMPARE(name == "bQry" ? Stn::qryNum : name == "bRpt" ? Stn::arbRpt : Stn::timMin, last);
        QVERIFY(!stn::Bdy::qryName(1).isEmpty());
        QCOMPARE(stn::Bdy::qryValue(UINT_MAX), INT_MAX - 1);
    }

    // A touch that moves 3 units or more up or down scrolls and changes nothing; sideways it
    // still counts.
    void tapRule()
    {
        TestApp app("en");
        Stn::arbRpt = 0;
        open();
        tap(bdy()->bRpt->bPls, 3);
        TestApp::run(260);
        QCOMPARE(Stn::arbRpt, 0u);
        tap(bdy()->bSleep, -4);
        TestApp::run(600);
        QCOMPARE(Stn::sleep, QString("Yes"));
        tap(bdy()->bRpt->bPls, 2.5);
        TestApp::run(260);
        QCOMPARE(Stn::arbRpt, 1u);
    }

    // Dragged up to its bottom end and then up again there, the body stays at its end, also
    // when the finger swings back a little as it lets go: pulled past the end, it comes back
    // to the end, never to the top.
    void dragUpAgainAtTheBottom()
    {
        TestApp app("en");
        open();
        QWidget* v = app.main->viewport();
        const auto px = [&](QPointF s) { return app.main->mapFromScene(s); };
        // The finger from y up by the offsets, one frame each, then off.
        const auto drag = [&](qreal y, const QList<qreal>& ups) {
            const QPointF at(300, y);
            QTest::mousePress(v, Qt::LeftButton, {}, px(at));
            QPointF p = at;
            for (const qreal up : ups) {
                p = at - QPointF(0, up);
                QMouseEvent e(QEvent::MouseMove, px(p), v->mapToGlobal(px(p)), Qt::NoButton, Qt::LeftButton, {});
                QCoreApplication::sendEvent(v, &e);
                TestApp::run(16);
            }
            QTest::mouseRelease(v, Qt::LeftButton, {}, px(p));
            TestApp::run(3000);
        };
        IOSScrollArea* area = screen()->scroller;
        const qreal end = area->endPos(Qt::Vertical);
        QVERIFY(end < area->startPos(Qt::Vertical));
        drag(800, {100, 200, 300, 400, 500, 600});
        QCOMPARE(bdy()->y(), end);
        drag(800, {40, 80, 120, 160, 200, 170, 140}); // the last frames swing back
        QCOMPARE(bdy()->y(), end);
    }

    // A finger dragged up over a toggle scrolls the body and switches nothing.
    void dragScrolls()
    {
        TestApp app("en");
        open();
        QWidget* v = app.main->viewport();
        const auto px = [&](QPointF s) { return app.main->mapFromScene(s); };
        const QPointF at = bdy()->bSleep->sceneBoundingRect().center();
        const qreal y0 = bdy()->y();
        QTest::mousePress(v, Qt::LeftButton, {}, px(at));
        for (int dy = 10; dy <= 200; dy += 10) {
            QMouseEvent e(QEvent::MouseMove, px(at - QPointF(0, dy)), v->mapToGlobal(px(at - QPointF(0, dy))),
                          Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(v, &e);
            TestApp::run(16);
        }
        QTest::mouseRelease(v, Qt::LeftButton, {}, px(at - QPointF(0, 200)));
        TestApp::run(600);
        QCOMPARE(Stn::sleep, QString("Yes"));
        QVERIFY(bdy()->y() < y0);
    }

    void togglesSwitchWithTheirSideEffects_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("continuous play") << "bPlyCon";
        QTest::newRow("sleep") << "bSleep";
        QTest::newRow("player") << "bPlayer";
        QTest::newRow("size") << "bSize";
    }
    void togglesSwitchWithTheirSideEffects()
    {
        QFETCH(QString, name);
        TestApp app("en");
        Snd::ntvPly = true;
        Stn::timMin = 30;
        open();
        QVERIFY(bdy()->bTmr->isVisible());
        Toggle* t = bdy()->toggle(name);
        QVERIFY(t->isFirst());
        QCOMPARE(t->slider->x(), -106.0);
        const auto state = [&] {
            if (name == "bPlyCon")
                return Stn::plyCon == "Yes";
            if (name == "bSleep")
                return Stn::sleep == "Yes";
            if (name == "bPlayer")
                return Snd::ntvPly;
            return Stn::fulSiz;
        };
        tap(t);
        QVERIFY(!state()); // at once
        QVERIFY(t->isSliding());
        tap(t); // ignored during the slide
        QVERIFY(!state());
        tap(bdy()->toggle(name == "bSleep" ? "bPlayer" : "bSleep")); // another one switches
        QCOMPARE(bdy()->toggle(name == "bSleep" ? "bPlayer" : "bSleep")->isFirst(), false);
        if (name == "bPlyCon") {
            QCOMPARE(Stn::timMin, 0u);
            QCOMPARE(bdy()->bTmr->txt->text(), QString("Inactive"));
            QVERIFY(bdy()->bTmr->isVisible()); // still fading
        }
        if (name == "bPlayer")
            QVERIFY(!ShwNtv::initialised());
        if (name == "bSize") {
            QCOMPARE(App::i->scaleY(), 0.8);
            QCOMPARE(App::i->y(), 100.0);
        }
        TestApp::run(500);
        QCOMPARE(t->slider->x(), 106.0);
        QVERIFY(!t->isSliding());
        if (name == "bPlyCon")
            QVERIFY(!bdy()->bTmr->isVisible());
        tap(t);
        QVERIFY(state());
        TestApp::run(500);
        QCOMPARE(t->slider->x(), -106.0);
        if (name == "bPlyCon") {
            QVERIFY(bdy()->bTmr->isVisible());
            QCOMPARE(bdy()->bTmr->opacity(), 1.0);
            QCOMPARE(bdy()->bTmr->txt->text(), QString("Inactive"));
        }
        if (name == "bSize") {
            QCOMPARE(App::i->scaleY(), 1.0);
            QCOMPARE(App::i->y(), 0.0);
        }
        QVERIFY(TestApp::toastTexts().isEmpty()); // no message off iOS
    }

    void iosPlayerMessage_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("text");
        QTest::newRow("en") << "en" << "Until Next Run";
        QTest::newRow("fa") << "fa" << "تا اجرای بعدی";
    }
    void iosPlayerMessage()
    {
        QFETCH(QString, lng);
        QFETCH(QString, text);
        TestApp app(lng);
        Ops::op = Ops::IOS;
        Snd::ntvPly = true;
        open();
        tap(bdy()->bPlayer);
        QCOMPARE(TestApp::toastTexts(), QStringList{text});
        TestApp::run(4600);
        tap(bdy()->bPlayer); // back to the phone's player: nothing
        QVERIFY(TestApp::toastTexts().isEmpty());
        Ops::reset();
    }

    void timerHiddenWhenContinuousPlayIsOff()
    {
        TestApp app("en");
        Stn::plyCon = "No";
        open();
        QVERIFY(!bdy()->bTmr->isVisible());
        QCOMPARE(bdy()->bPlyCon->slider->x(), 106.0);
    }

    // Back writes the twelve fields and goes back where the screen came from; help and the
    // return from it keep the changes in memory and write nothing.
    void saveOnBackNotOnHelp()
    {
        TestApp app("en");
        Mov::fwd("shw");
        TestApp::run(600);
        const QByteArray before = app.env.storageFile(Fil::STN);
        open();
        tap(bdy()->bRpt->bPls);
        TestApp::run(260);
        tap(bdy()->bTmr->bPls);
        TestApp::run(260);
        tap(bdy()->bSleep);
        TestApp::run(600);
        Mov::hlp();
        TestApp::run(600);
        QCOMPARE(app.env.storageFile(Fil::STN), before);
        Mov::bck();
        TestApp::run(600);
        QCOMPARE(TestApp::curId(), QString("stn"));
        QCOMPARE(bdy()->bRpt->txt->text(), QString("1 Times"));
        QCOMPARE(bdy()->bSleep->slider->x(), 106.0);
        screen()->hardBck();
        TestApp::run(300);
        QCOMPARE(TestApp::curId(), QString("shw"));
        const QStringList fields = QString::fromUtf8(app.env.storageFile(Fil::STN)).split(',');
        QCOMPARE(fields.size(), 12);
        QCOMPARE(fields, Stn::getSettings());
        QCOMPARE(fields[10], QString("1")); // repeats
        QCOMPARE(fields[11], QString("No")); // sleep
        QCOMPARE(Stn::timMin, 15u);          // in memory only
    }

    void failedSaveIsTold()
    {
        TestApp app("en");
        open();
        QFile::remove(app.env.storage() + "/" + Fil::STN);
        QVERIFY(QDir().mkpath(app.env.storage() + "/" + Fil::STN));
        screen()->hardBck();
        TestApp::run(300);
        QCOMPARE(TestApp::curId(), QString("hme"));
        QCOMPARE(TestApp::toastTexts(), QStringList{"The settings could not be saved"});
    }
};

QTEST_MAIN(TstStn)
#include "tst_stn.moc"
