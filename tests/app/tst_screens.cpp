/*
 * Checks how screens are made, moved between, loaded, left and saved, with the whole application
 * running. Two screens defined here write their life cycle into a list owned by the test, one for
 * the order of the hooks and one for data read on a pool thread. The tests mostly drive the static
 * calls of Mov, Bck and Hlp, then compare the current screen and the history. Lists are compared
 * whole, so an extra, missing or swapped step fails. Most checks follow TestApp::run(), because a
 * new screen may need the event loop to finish; where a check comes without it, the effect has to
 * be there when the call returns.
 */
#include "app/App.h"
#include "ast/Bck.h"
#include "app/Btn.h"
#include "app/Cls.h"
#include "app/ScrTbl.h"
#include "plat/Clock.h"
#include "ast/Dta.h"
#include "ast/Ext.h"
#include "ast/Fav.h"
#include "ast/Hlp.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "app/Prt.h"
#include "ast/Pth.h"
#include "plat/FileIo.h"
#include "app/Scr.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "TestApp.h"
#include "app/_loading/Loading.h"
#include "app/hme/Hme.h"
#include <QLineEdit>
#include <QSemaphore>
#include <QThread>
#include <filesystem>
#include <memory>
#include <QtTest>

namespace {
// A screen that writes down its life cycle.
class LogPart : public Prt {
public:
    // The log is the test's own list, held by pointer, so it has to stay alive as long as the part
    // can still be called.
    LogPart(QStringList* log, QString n, QGraphicsItem* parent) : Prt(parent), log(log), n(std::move(n)) {}
    void init() override { *log << "init " + n; }
    void activate() override { *log << "activate " + n; }
    void deactivate() override { *log << "deactivate " + n; }
    QStringList* log;
    QString n;
};

class LogScr : public Scr {
public:
    // Both parts get the screen as their parent item and are deleted with it. The borrowed name
    // favLst matters as well: it is the key under which the data table is looked up in Dta::pge.
    explicit LogScr(QStringList* log) : log(log)
    {
        hdr = new LogPart(log, "hdr", this);
        ftr = new LogPart(log, "ftr", this);
        name = "favLst";
    }
    QStringList* log;
    LogPart* hdr;
    LogPart* ftr;
    // Starts false so that the need counts as missing and its loader runs; the loader sets it, and
    // from then on the need is held.
    bool heldFile = false;

protected:
    void opening() override { *log << "opening"; }
    // A need pairs a question, whether the data is held, with the function that loads it. The
    // loader here also logs whether the screen's table was there already, which shows that the
    // table is loaded before the screen's own needs.
    QList<Need> needs() override
    {
        return {Need{[this] { return heldFile; },
                     [this] {
                         *log << QString("load file, table held: %1").arg(Dta::has(Dta::pge.value(name)));
                         heldFile = true;
                     }}};
    }
    // Visibility is logged here and in activated(), so the log proves that the screen is filled
    // while hidden and is on view by the time it is activated.
    void setData() override { *log << QString("setData, visible: %1").arg(isVisible()); }
    QList<Prt*> parts() override { return {hdr, ftr}; }
    void activated() override { *log << QString("activated, visible: %1").arg(isVisible()); }
    // Logs which screen is the current one, because the screen being left must still be
    // App::thsPge() while it closes.
    void closing() override { *log << "closing, current: " + App::thsPge()->name; }
};

// A screen whose second need is read on a pool thread once the gate opens, whose third is read
// too, and whose fourth is held already.
class ReadScr : public Scr {
public:
    // The gate's permits decide when the second need can finish: with one permit it passes at
    // once, with none its pool thread waits until the test releases the gate.
    ReadScr(QStringList* log, QSemaphore* gate) : log(log), gate(gate) { name = "favLst"; }
    QStringList* log;
    QSemaphore* gate;

protected:
    // A need with an empty loader has a third function instead, the reading, which returns another
    // function that stores the result. The readings leave the log alone and just the returned
    // functions write to it. The fourth need reports itself as held, so "store d" must not turn up
    // in the log.
    QList<Need> needs() override
    {
        // The lambdas copy these two pointers instead of capturing this, because a reading may
        // still be running after its screen has gone. The list and the gate belong to the test and
        // last longer.
        QStringList* l = log;
        QSemaphore* g = gate;
        return {Need{[] { return false; }, [l] { *l << "load a"; }},
                Need{[] { return false; }, {}, [l, g] {
                         g->acquire();
                         // The thread is compared inside the reading and the answer is carried
                         // along by value. Asking in the returned function would tell on which
                         // thread the result is stored, not where it was read.
                         const bool off = QThread::currentThread() != QCoreApplication::instance()->thread();
                         return std::function<void()>([l, off] { *l << QString("store b, read off the UI thread: %1").arg(off); });
                     }},
                Need{[] { return false; }, {}, [l] { return std::function<void()>([l] { *l << "store c"; }); }},
                Need{[] { return true; }, {}, [l] { return std::function<void()>([l] { *l << "store d"; }); }}};
    }
    void setData() override { *log << "setData"; }
};
}

class TstScreens : public QObject {
    Q_OBJECT
private slots:
    void startsOnHome()
    {
        TestApp app;
        QCOMPARE(TestApp::curId(), QString("hme"));
        QCOMPARE(TestApp::history(), QStringList({"hme"}));
        QVERIFY(TestApp::cur()->isVisible());
        QVERIFY(!App::i->loading->isVisible());
        QVERIFY(App::i->isVisible());
    }

    // The table holds the 24 screens: each id makes a new screen of the class named by it, in
    // the folder of its id, named by the id; the fixed back targets are screens of the table.
    void tableMakesEveryScreen()
    {
        TestApp app;
        const QStringList ids{"hme", "sel1", "jozNum", "pgeNum", "verNum", "shw", "serWrd", "serShw",
                              "serShwEn", "serShwFa", "serShwInt", "serShwRut", "rutShw", "wrdLst",
                              "wrdShw", "pkgLst", "pkgShw", "favLst", "stn", "nte", "nws", "chpInt",
                              "abt", "hlp"};
        QCOMPARE(ScrTbl::ids(), ids);
        for (const QString& id : ids) {
            // The screens are made without being added to the application, so the unique pointers
            // have to delete them. Two calls for one id must give two objects, not a shared one.
            std::unique_ptr<Scr> a(Cls::getPge(id));
            std::unique_ptr<Scr> b(Cls::getPge(id));
            QVERIFY2(a && b && a != b, qPrintable(id));
            QCOMPARE(a->name, id);
            // className() includes the namespace, so the id "wrdLst" has to give "wrdLst::WrdLst".
            QString cls = id;
            cls[0] = cls[0].toUpper();
            QCOMPARE(QString(a->metaObject()->className()), id + "::" + cls);
            const ScrTbl::Row* r = ScrTbl::row(id);
            // Both columns may be empty; a value that is given has to be a known id, or going back
            // would lead nowhere.
            QVERIFY(r->back.isEmpty() || ids.contains(r->back));
            QVERIFY(r->drop.isEmpty() || ids.contains(r->drop));
        }
        QVERIFY(!ScrTbl::row("nowhere") && !Cls::getPge("nowhere") && !Cls::getPge(""));
    }

    void forwardAndBack()
    {
        TestApp app;
        // The moves follow one another without waiting for a screen to finish, and the history
        // still has to hold each step.
        for (const char* id : {"sel1", "verNum", "shw"})
            Mov::fwd(id);
        TestApp::run();
        QCOMPARE(TestApp::history(), QStringList({"hme", "sel1", "verNum", "shw"}));
        Mov::bck();
        TestApp::run();
        QCOMPARE(TestApp::curId(), QString("verNum"));
        QCOMPARE(TestApp::history(), QStringList({"hme", "sel1", "verNum"}));
    }

    void followedReferenceAndBack()
    {
        TestApp app;
        Mov::fwd("shw");
        // A screen may follow itself. The second "shw" is a step of its own, so going back removes
        // one of the two and leaves the first. The history is compared without a run after bck(),
        // which changes it at once.
        Mov::fwd("shw");
        TestApp::run();
        QCOMPARE(TestApp::history(), QStringList({"hme", "shw", "shw"}));
        Mov::bck();
        QCOMPARE(TestApp::history(), QStringList({"hme", "shw"}));
    }

    void historyOperations()
    {
        Bck::setHistory({"hme", "sel1", "shw", "shw"});
        QCOMPARE(Bck::getPrvPge(), QString("shw"));
        // Without a number rem() takes two entries, here both "shw", which leaves hme and sel1.
        // lstRem is the entry popped last, so the earlier one of those taken.
        Bck::rem();
        QCOMPARE(Bck::lstRem, QString("shw")); // the id popped last
        QCOMPARE(Bck::lst, QStringList({"hme", "sel1"}));
        Bck::rem(5); // popping past the start pops what there is
        QCOMPARE(Bck::lst, QStringList());
        QCOMPARE(Bck::lstRem, QString("hme"));
        QCOMPARE(Bck::getPrvPge(), QString());
        Bck::setHistory({"hme", "serShw", "shw", "serShw", "serShwInt"});
        // Takes out both entries of this id, at positions 1 and 3, and keeps the order of the
        // others.
        Bck::remThs("serShw");
        QCOMPARE(Bck::lst, QStringList({"hme", "shw", "serShwInt"}));
        // Adding home starts the history over, whatever it held before.
        Bck::add("hme");
        QCOMPARE(Bck::lst, QStringList({"hme"}));
    }

    void fixedBackTargets_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("juz pad") << QStringList{"sel1", "jozNum"} << "sel1" << QStringList{"hme", "sel1"};
        QTest::newRow("page pad") << QStringList{"sel1", "pgeNum"} << "sel1" << QStringList{"hme", "sel1"};
        // From hme, stn, abt a plain step back would lead to stn. The fixed target goes to home
        // instead and takes stn out of the history as well.
        QTest::newRow("about") << QStringList{"stn", "abt"} << "hme" << QStringList{"hme"};
        QTest::newRow("news") << QStringList{"nws"} << "hme" << QStringList{"hme"};
        QTest::newRow("chapter list") << QStringList{"sel1"} << "hme" << QStringList{"hme"};
        QTest::newRow("key words") << QStringList{"wrdLst"} << "hme" << QStringList{"hme"};
        // Leaving serShwInt also takes out serShw, though it is not the entry just before: hme,
        // shw, serWrd, serShw, shw, serShwInt becomes hme, shw, serWrd, shw.
        QTest::newRow("smart results skip arabic results")
            << QStringList{"shw", "serWrd", "serShw", "shw", "serShwInt"} << "serShwInt" << QStringList{"hme", "shw", "serWrd", "shw"};
    }
    void fixedBackTargets()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, target);
        QFETCH(QStringList, after);
        TestApp app;
        for (const QString& id : path)
            Mov::fwd(id);
        TestApp::run();
        Mov::bck();
        TestApp::run();
        QCOMPARE(TestApp::history(), after);
        QCOMPARE(TestApp::curId(), after.last());
    }

    void helpMoves()
    {
        TestApp app;
        Mov::fwd("stn");
        Mov::hlp();
        TestApp::run();
        QCOMPARE(TestApp::history(), QStringList({"hme", "stn", "hlp"}));
        // Hlp::thsPge holds the topic: the id of the screen that was left when help is opened by
        // Mov::hlp(), and the page named by the constant when it is opened by Hlp::show(). In both
        // cases hlp becomes an ordinary step in the history.
        QCOMPARE(Hlp::thsPge, QString("stn"));
        Mov::bck();
        TestApp::run();
        QCOMPARE(TestApp::curId(), QString("stn"));
        QCOMPARE(TestApp::history(), QStringList({"hme", "stn"}));

        Mov::fwd("shw");
        Hlp::show(Hlp::HLP_ERROR_STORAGE);
        TestApp::run();
        QCOMPARE(TestApp::curId(), QString("hlp"));
        QCOMPARE(TestApp::history(), QStringList({"hme", "stn", "shw", "hlp"}));
        QCOMPARE(Hlp::thsPge, QString("errStorage"));
    }

    void homeEmptiesTheHistoryAndReopenKeepsIt()
    {
        TestApp app;
        for (const char* id : {"sel1", "verNum", "shw", "stn"})
            Mov::fwd(id);
        // Kept for comparing addresses alone, since reopening puts a new screen object in the
        // place of this one.
        Scr* before = TestApp::cur();
        Mov::reopen();
        TestApp::run();
        QVERIFY(TestApp::cur() != before);
        QCOMPARE(TestApp::history(), QStringList({"hme", "sel1", "verNum", "shw", "stn"}));
        Mov::fwd("hme");
        TestApp::run();
        QCOMPARE(TestApp::history(), QStringList({"hme"}));
    }

    void unknownIdsChangeNothing()
    {
        TestApp app;
        Mov::fwd("sel1");
        TestApp::run();
        Scr* before = TestApp::cur();
        Mov::fwd("nowhere");
        QCOMPARE(TestApp::cur(), before);
        QCOMPARE(TestApp::history(), QStringList({"hme", "sel1"}));
        Bck::setHistory({"sel1"}); // nothing before it
        Mov::fwd("stn");
        // The history is cut down to the current screen, so back finds no earlier entry and has to
        // leave both the screen object and the list as they are.
        Bck::setHistory({"stn"});
        before = TestApp::cur();
        Mov::bck();
        QCOMPARE(TestApp::cur(), before);
        QCOMPARE(TestApp::history(), QStringList({"stn"}));
    }

    void lifeCycleOrder()
    {
        TestApp app;
        QStringList log;
        auto* s = new LogScr(&log);
        // Drops the held table so that the screen has to load it again; otherwise the log could
        // not show that the table comes before the file.
        Dta::pge.remove("favLst");
        // The screen is exchanged by hand because LogScr is not in the table of screens and
        // Mov::fwd() could not make it. Between the two calls no screen is on view, and the
        // loading notice stands in its place.
        App::i->remPge(TestApp::cur());
        QVERIFY(App::i->loading->isVisible());
        App::i->addPge(s);
        QCOMPARE(log, QStringList({"opening"})); // the table and the file come later
        QVERIFY(!s->isVisible());
        TestApp::run();
        // The data comes first, while the screen is hidden. Both parts are then initialised before
        // either is activated, so a part can rely on the other being set up.
        QCOMPARE(log, QStringList({"opening", "load file, table held: 1", "setData, visible: 0", "init hdr", "init ftr",
                                   "activate hdr", "activate ftr", "activated, visible: 1"}));
        QVERIFY(!App::i->loading->isVisible());
        log.clear();
        // Leaving runs the hooks within the call itself, which is why the log is compared without
        // a run. The parts are deactivated before the screen closes.
        Mov::fwd("stn");
        QCOMPARE(log, QStringList({"deactivate hdr", "deactivate ftr", "closing, current: favLst"}));
    }

    void readingsRunOffTheUiThreadAndStoreInTurn()
    {
        TestApp app;
        QStringList log;
        // One permit lets the second reading pass without waiting. The results still have to be
        // stored in the order of the needs, with setData() after the last of them.
        QSemaphore gate(1);
        App::i->remPge(TestApp::cur());
        auto* s = new ReadScr(&log, &gate);
        App::i->addPge(s);
        TestApp::run();
        QCOMPARE(log, QStringList({"load a", "store b, read off the UI thread: 1", "store c", "setData"}));
        QVERIFY(s->isBorn());
    }

    void aScreenGoneWhileReadingStoresNothing()
    {
        TestApp app;
        QStringList log;
        // Without a permit a reading that has started cannot end until the test has moved on to
        // another screen.
        QSemaphore gate;
        App::i->remPge(TestApp::cur());
        App::i->addPge(new ReadScr(&log, &gate));
        Mov::fwd("stn");
        gate.release();
        // The pool has to be idle before the event loop runs, so that a result arriving late would
        // be delivered by run() and show in the log. The wait also keeps the gate and the log,
        // both locals, alive for as long as a reading can use them.
        FileIo::waitIdle();
        TestApp::run();
        QCOMPARE(TestApp::curId(), QString("stn"));
        QCOMPARE(log, QStringList());
    }

    void heldDataShowsWithinTheMove()
    {
        TestApp app;
        Mov::fwd("stn");
        TestApp::run(); // its table is held from now on
        Mov::fwd("sel1");
        TestApp::run();
        // There is no run after this move: with the table held, the screen has to be complete and
        // on view before fwd() returns, and the loading notice must not stay up.
        Mov::fwd("stn");
        QVERIFY(TestApp::cur()->isBorn());
        QVERIFY(TestApp::cur()->isVisible());
        QVERIFY(!App::i->loading->isVisible());
    }

    void lastPositionNamesTheCurrentScreen()
    {
        TestApp app;
        Mov::fwd("shw");
        TestApp::run();
        Sel::chpNum = 18;
        Sel::verNum = 10;
        QCOMPARE(Ext::getExtDta(), QStringList({"shw", "18", "10"}));
    }

    void backgroundAndQuitSave()
    {
        TestApp app;
        Mov::fwd("shw");
        TestApp::run();
        Sel::chpNum = 18;
        Sel::verNum = 10;
        Fav::add("2:255");
        Stn::lng = "en";
        app.minimise(true);
        QVERIFY(!App::isActive);
        QCOMPARE(app.env.storageFile("ZB6_0/fav.txt"), QByteArray("2:255"));
        QCOMPARE(app.env.storageFile("ZB6_0/ext.txt"), QByteArray("shw,18,10"));
        // Just the first field, the language changed above, is compared; the rest of the line
        // depends on the other settings.
        QVERIFY(app.env.storageFile("ZB73/fil/stn.txt").startsWith("en,"));
        // Written in this order: favourites, last position, settings.
        const auto when = [&](const char* p) {
            return std::filesystem::last_write_time((app.env.storage() + "/" + p).toStdString());
        };
        // Equal times are accepted because files written shortly after one another can carry the
        // same time stamp.
        QVERIFY(when("ZB6_0/fav.txt") <= when("ZB6_0/ext.txt"));
        QVERIFY(when("ZB6_0/ext.txt") <= when("ZB73/fil/stn.txt"));
        app.minimise(false);
        QVERIFY(App::isActive);

        // Added after the save above, so finding it in the file proves that quitting saves again.
        Fav::add("1:1");
        Mov::fwd("hme");
        TestApp::run();
        TestApp::cur()->hardBck(); // the exit notice
        QCOMPARE(app.quits, 0);
        TestApp::cur()->hardBck(); // quits, saving first
        QCOMPARE(app.quits, 1);
        QCOMPARE(app.env.storageFile("ZB6_0/fav.txt"), QByteArray("2:255,1:1"));
    }

    void exitNoticeHidesItself()
    {
        TestApp app;
        auto* home = static_cast<hme::Hme*>(TestApp::cur());
        home->hardBck();
        QVERIFY(home->exitShowing());
        // Runs until the notice has gone. The next back press then counts as a first one and shows
        // the notice again instead of quitting.
        TestApp::run(1600);
        QVERIFY(!home->exitShowing());
        home->hardBck();
        QCOMPARE(app.quits, 0);
    }

    void backKeys()
    {
        TestApp app;
        Mov::fwd("sel1");
        Mov::fwd("stn");
        TestApp::run();
        QTest::keyClick(app.main->viewport(), Qt::Key_Backspace);
        TestApp::run(300); // the back button's press, then the move
        QCOMPARE(TestApp::curId(), QString("sel1"));
        // Typing in a text field is not a back press.
        QLineEdit edit(app.main);
        edit.show();
        edit.setFocus();
        QTest::keyClick(&edit, Qt::Key_Backspace);
        TestApp::run(300);
        QCOMPARE(TestApp::curId(), QString("sel1"));
        // Hidden so that it no longer holds the focus when the next key goes to the window.
        edit.hide();
        QTest::keyClick(app.main->viewport(), Qt::Key_Back);
        TestApp::run(300);
        QCOMPARE(TestApp::curId(), QString("hme"));
    }

    // On a desktop, Escape and the mouse's back button are the back key: one back for each
    // press, also on the home screen (the exit notice, then quitting).
    void desktopBackKeys_data()
    {
        QTest::addColumn<bool>("mouse");
        QTest::newRow("Escape") << false;
        QTest::newRow("mouse back button") << true;
    }
    void desktopBackKeys()
    {
        QFETCH(bool, mouse);
        TestApp app;
        Mov::fwd("sel1");
        Mov::fwd("stn");
        TestApp::run();
        QWidget* v = app.main->viewport();
        // One click of the key or button is a press and a release. Answering both would go back
        // twice, which the check after each call would catch, for example by finding hme where
        // sel1 is expected.
        auto back = [&] {
            if (mouse)
                QTest::mouseClick(v, Qt::BackButton, Qt::NoModifier, QPoint(300, 500));
            else
                QTest::keyClick(v, Qt::Key_Escape);
            TestApp::run(300);
        };
        back();
        QCOMPARE(TestApp::curId(), QString("sel1"));
        QCOMPARE(TestApp::history(), QStringList({"hme", "sel1"}));
        back();
        QCOMPARE(TestApp::curId(), QString("hme"));
        // The pointer stays good over the next press, because the first back on the home screen
        // shows the notice and leaves the screen in place.
        auto* home = static_cast<hme::Hme*>(TestApp::cur());
        back();
        QVERIFY(home->exitShowing());
        QCOMPARE(app.quits, 0);
        back();
        QCOMPARE(app.quits, 1);
    }

    void smallSize()
    {
        TestApp app("fa", false);
        // The settings file has to be there before start() reads it, so the application is made
        // with false, which holds the start back.
        app.env.putStorage("ZB73/fil/stn.txt", "fa,1,Yes,false,Off,S3,50,Taf,arfa,false,0,Yes");
        app.start();
        QCOMPARE(App::i->scaleY(), 0.8);
        // The design space is 1000 high. At 0.8 the content takes 800 of it, and half of the
        // remaining 200 lies above, which gives 100.
        QCOMPARE(App::i->y(), 100.0);
        QVERIFY(!Stn::fulSiz);
        App::i->sizFul();
        QCOMPARE(App::i->scaleY(), 1.0);
        QCOMPARE(App::i->y(), 0.0);
        QVERIFY(Stn::fulSiz);
    }

    void windowStretchesTheDesignSpace()
    {
        TestApp app;
        app.main->resize(300, 700);
        // Lets events that are still pending after the resize be handled before the size and the
        // transform are read.
        QCoreApplication::processEvents();
        QCOMPARE(Main::w, 300);
        QCOMPARE(Main::h, 700);
        const QTransform t = app.main->transform();
        // The design space is 600 by 1000, so 300 / 600 = 0.5 and 700 / 1000 = 0.7. The axes are
        // stretched independently and the proportions are not kept.
        QCOMPARE(t.m11(), 0.5);
        QCOMPARE(t.m22(), 0.7);
    }
};

// Supplies main() with the application object that the widgets need, and runs the private slots as
// tests. A slot ending in _data fills the rows for the test of the same name and is not a test
// itself.
QTEST_MAIN(TstScreens)
#include "tst_screens.moc"
