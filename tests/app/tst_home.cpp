/*
 * Drives the home screen from the outside: it touches the buttons, lets the app's time pass with
 * TestApp::run() and checks positions, texts, the current screen, the settings and the files on
 * storage. Each test builds its own TestApp, while one TestHttpServer serves them all and init()
 * empties its news and request log between tests. Tests that depend on stored files create the app
 * unstarted, write the file and then call start(). The menu reacts to touches only once the entry
 * is over, about 760 ms in, so a test that uses it runs past that first.
 */
#include "app/App.h"
#include "ast/Bck.h"
#include "app/Btn.h"
#include "plat/Cfg.h"
#include "app/Mov.h"
#include "ast/Nws.h"
#include "ast/Pth.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "TestApp.h"
#include "TestHttpServer.h"
#include "plat/TextField.h"
#include "app/_loading/Loading.h"
#include "app/hme/Hme.h"
#include "app/sel1/Sel1.h"
#include "app/sel1/bdy/BSrt.h"
#include "app/sel1/bdy/Bdy.h"
#include "app/sel1/ftr/Ftr.h"
#include "ast/Dta.h"
#include <QtTest>

namespace {
// Null while another screen is current, because of the dynamic_cast, so the result may be
// dereferenced only when home is showing.
hme::Hme* home() { return dynamic_cast<hme::Hme*>(App::thsPge()); }


QByteArray news(const QString& date)
{
    // Five @ signs separate the fields. The date field keeps its line breaks, and newsBadge()
    // expects just that text, both breaks included, on storage after the item has been opened.
    return QString("@@@@@0@@@@@0@@@@@\n" + date + "\n@@@@@\u062e\u0628\u0631@@@@@News").toUtf8();
}
}

// Home: the entry of its menu, the menu's roads, the language switch, the exit rule, and the
// resume, bookmark and news shortcuts.
class TstHome : public QObject {
    Q_OBJECT
    TestHttpServer* srv = nullptr;

private slots:
    void initTestCase()
    {
        srv = new TestHttpServer(this);
        QVERIFY(srv->start());
    }
    void init()
    {
        // Unless a test serves news, the fetch finds none.
        srv->remove("/news/NwsZB73.txt");
        // A fetch the test before started may still be on its way: let it land before counting.
        QTest::qWait(100);
        srv->clearRequests();
        Cfg::setSite(srv->base());
    }
    void cleanupTestCase() { Cfg::setSite({}); }

    void entryAnimation()
    {
        TestApp app;
        // Leftovers of an earlier selection: they must survive while the entry runs and be empty
        // once it has ended.
        Sel::chpAry = {2};
        Sel::verAry = {5};
        Sel::vayAry = {0};
        hme::Hme* h = home();
        QVERIFY(h->isVisible());
        // Prepared: transparent, the large buttons at the top, the small ones at one point.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(h->btns[i]->opacity(), 0.0);
        QCOMPARE(h->bWrd->pos(), QPointF(300, 70));
        QCOMPARE(h->bNte->pos(), QPointF(299, 967));
        // Nothing takes a touch during the entry.
        TestApp::run(300);
        // A menu press opens its screen after about 250 ms, so the 400 ms that follow would reveal
        // a touch that had been accepted and was merely slow to act.
        TestApp::touch(h->bSel1);
        TestApp::touch(h->bLng);
        TestApp::run(400);
        QCOMPARE(TestApp::curId(), QString("hme"));
        QCOMPARE(Stn::lng, QString("fa"));
        QVERIFY(!h->entered());
        QCOMPARE(Sel::chpAry.size(), 1);
        TestApp::run(60); // 0.76 s
        QVERIFY(h->entered());
        const QList<QPointF> rest{{300, 270}, {300, 410}, {300, 550}, {300, 690}, {74, 895}, {224, 850}, {373, 850}, {522, 895}};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(h->btns[i]->pos(), rest[i]);
            QCOMPARE(h->btns[i]->opacity(), 1.0);
        }
        QVERIFY(Sel::chpAry.isEmpty() && Sel::verAry.isEmpty() && Sel::vayAry.isEmpty());
        // The labels drop in once the entry has ended.
        QCOMPARE(h->bSel1->txtLbl->y(), -118.0);
        TestApp::run(500);
        QCOMPARE(h->bSel1->txtLbl->y(), -58.0);
        QCOMPARE(h->bSel1->txtLbl->text(), QString("انتخاب سوره"));
        QCOMPARE(h->bWrd->txtLbl->text(), QString("واژه های کلیدی"));
    }

    void menuRoads_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        // The two lists go together by index. A name serves as row label and as key into
        // Hme::BTNS, where it must exist, since indexOf() would otherwise give -1 as the index.
        const QStringList names{"bSel1", "bSer", "bStn", "bWrd", "bAbt", "bFav", "bCsh", "bNte"};
        const QStringList ids{"sel1", "serWrd", "stn", "wrdLst", "abt", "favLst", "pkgLst", "nte"};
        for (int i = 0; i < names.size(); ++i)
            QTest::newRow(qPrintable(names[i])) << names[i] << ids[i];
    }
    void menuRoads()
    {
        QFETCH(QString, button);
        QFETCH(QString, target);
        TestApp app;
        TestApp::run(800);
        TestApp::touch(home()->btns[hme::Hme::BTNS.indexOf(button)]);
        // Together with the 20 ms below this brackets the end of the press: still home at 240 ms,
        // on the target at 260.
        TestApp::run(240);
        QCOMPARE(TestApp::curId(), QString("hme")); // during the press
        TestApp::run(20);
        QCOMPARE(TestApp::curId(), target);
        QCOMPARE(TestApp::history(), QStringList({"hme", target}));
    }

    void languageSwitch()
    {
        TestApp app;
        TestApp::run(2000);
        // Kept to compare byte for byte at the end, as the switch is expected to change the
        // setting in memory only.
        const QByteArray saved = app.env.storageFile("ZB73/fil/stn.txt");
        hme::Hme* h = home();
        TestApp::touch(h->bLng); // at once, with no press
        QCOMPARE(Stn::lng, QString("en"));
        // The new look isn't there at once: the label starts transparent and the icon 30 lower,
        // and both are checked again after 500 ms.
        QCOMPARE(h->bSer->txtLbl->opacity(), 0.0);
        QCOMPARE(h->bAbt->icn->y(), 30.0);
        TestApp::run(500);
        QCOMPARE(h->bSer->txtLbl->text(), QString("Search Word"));
        QCOMPARE(h->bSer->txtLbl->family(), QString("Franklin Gothic Medium"));
        QCOMPARE(h->bAbt->icn->y(), 0.0);
        QCOMPARE(h->bLng->face->currentLabel(), QString("en"));
        TestApp::touch(h->bLng);
        QCOMPARE(Stn::lng, QString("fa"));
        TestApp::run(500);
        QCOMPARE(h->bSer->txtLbl->text(), QString("جستجوی کلمه"));
        QCOMPARE(h->bLng->face->currentLabel(), QString("fa"));
        Stn::lng = "xx"; // a value of no language
        TestApp::touch(h->bLng);
        QCOMPARE(Stn::lng, QString("fa"));
        // Nothing is written; no control changed its place.
        QCOMPARE(app.env.storageFile("ZB73/fil/stn.txt"), saved);
        QCOMPARE(h->bAbt->x(), 74.0);
        QCOMPARE(h->bNte->x(), 522.0);
    }

    void languageSwitchReachesLaterScreens()
    {
        TestApp app;
        TestApp::run(1000);
        TestApp::touch(home()->bLng);
        TestApp::touch(home()->bSel1);
        TestApp::run(300);
        QCOMPARE(TestApp::curId(), QString("sel1"));
        TestApp::run();
        // The chapter list is laid out for English: back on the left, the number toggle on the
        // right; the loading cover spoke English on the way.
        auto* list = sel1::Sel1::current();
        QVERIFY(list);
        QCOMPARE(Dta::get("sel1", {"ttl"}), QString("Chapter"));
        // 300 serves as the middle: the back button is left of it in English and, at the end of
        // the test, right of it in Persian.
        QVERIFY(list->ftr->bBck->x() < 300);
        QVERIFY(list->bdy->bSrtL->x() > 300 && list->bdy->bSrtR->x() < 300);
        QCOMPARE(App::i->loading->currentLabel(), QString("en"));
        Mov::fwd("hme");
        TestApp::run(1500);
        TestApp::touch(home()->bLng);
        Mov::fwd("sel1");
        TestApp::run();
        QVERIFY(sel1::Sel1::current()->ftr->bBck->x() > 300);
    }

    void exitNoticeAndQuit_data()
    {
        // At 60 frames a second 90 frames last 1500 ms, so the last two rows lie 50 ms on either
        // side of the limit.
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<int>("quits");
        QTest::newRow("at once") << 0 << 1;
        QTest::newRow("just inside its 90 frames") << 1450 << 1;
        QTest::newRow("after it has hidden itself") << 1550 << 0;
    }
    void exitNoticeAndQuit()
    {
        QFETCH(int, gapMs);
        QFETCH(int, quits);
        TestApp app;
        // Also during the entry.
        home()->hardBck();
        QVERIFY(home()->exitShowing());
        QCOMPARE(app.quits, 0);
        TestApp::run(gapMs);
        home()->hardBck();
        QCOMPARE(app.quits, quits);
        if (!quits)
            QVERIFY(home()->exitShowing()); // shown again
        QCOMPARE(TestApp::curId(), QString("hme"));
    }

    void resume_data()
    {
        // An empty opens means that the shortcut must stay inactive. The screen name in the file
        // doesn't decide: favLst opens the reader just as shw does. For chapter 200 the verse 9 is
        // dropped along with the chapter, giving 1:1.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("opens");
        QTest::newRow("first start: empty") << QByteArray() << "";
        QTest::newRow("no chapter and verse") << QByteArray("sel1,0,0") << "";
        QTest::newRow("a verse left on another screen") << QByteArray("favLst,2,255") << "2:255";
        QTest::newRow("out of range: the reader corrects it") << QByteArray("shw,200,9") << "1:1";
        QTest::newRow("damaged") << QByteArray("shw,two,5") << "";
    }
    void resume()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, opens);
        TestApp app("fa", false);
        app.env.putStorage("ZB6_0/ext.txt", file);
        app.start();
        TestApp::run(760);
        hme::Hme* h = home();
        QCOMPARE(h->bBok->isActive(), !opens.isEmpty());
        TestApp::run(1500);
        QCOMPARE(h->bBok->mrk->isVisible(), !opens.isEmpty());
        TestApp::touch(h->bBok);
        TestApp::run(260);
        if (opens.isEmpty()) {
            QCOMPARE(TestApp::curId(), QString("hme"));
            return;
        }
        QCOMPARE(TestApp::curId(), QString("shw"));
        QCOMPARE(QString("%1:%2").arg(Sel::chpNum).arg(Sel::verNum), opens);
    }

    void bookmark()
    {
        TestApp app("fa", false);
        app.env.putStorage("ZB6_0/bok.txt", "5:300");
        app.start();
        TestApp::run(760);
        hme::Hme* h = home();
        // The shortcut becomes active as the entry ends, near 760 ms. The first touch comes 1500
        // ms later and is ignored; the next comes after 300 and 600 ms more, 2400 ms after
        // activation, and counts.
        TestApp::run(1500); // seen, but not yet listening
        QVERIFY(h->bBokMnu->isVisible());
        TestApp::touch(h->bBokMnu);
        TestApp::run(300);
        QCOMPARE(TestApp::curId(), QString("hme"));
        TestApp::run(600); // 2 s after it was activated
        TestApp::touch(h->bBokMnu);
        TestApp::run(260);
        QCOMPARE(TestApp::curId(), QString("shw"));
        QCOMPARE(Sel::chpNum, 5u);
        QCOMPARE(Sel::verNum, 1u); // the reader's range check
        QCOMPARE(app.env.storageFile("ZB6_0/bok.txt"), QByteArray()); // used once
        Mov::fwd("hme");
        // Longer than the shortcut took to appear above, so its absence shows that the bookmark
        // was used up and not just that it is late.
        TestApp::run(3000);
        QVERIFY(!home()->bBokMnu->isVisible());
    }

    void noBookmarkNoShortcut()
    {
        TestApp app;
        TestApp::run(3000);
        QVERIFY(!home()->bBokMnu->isVisible());
        QVERIFY(!home()->bBokMnu->isActive());
    }

    void newsBadge()
    {
        srv->put("/news/NwsZB73.txt", news("21-3-2016"));
        TestApp app;
        TestApp::run(hme::Hme::NEWS_AFTER_MS);
        // The fetch may end during the entry: the badge then shows at once, and once.
        QVERIFY(QTest::qWaitFor([] { return home()->bNws->isVisible(); }, 20000));
        // The answer comes in real time through the event loop, while the entry advances with
        // run(). However long the fetch took, the entry is therefore still unfinished here.
        QVERIFY(!home()->entered());
        QVERIFY(home()->bNws->isActive());
        TestApp::run(1000);
        QVERIFY(home()->entered());
        QVERIFY(home()->nwsCvr->isVisible());
        // The banner's title in the interface language, not the first look it was built with.
        QCOMPARE(home()->bNws->nwsTtl->currentLabel(), QString("fa"));
        QCOMPARE(srv->count("/news/NwsZB73.txt"), 1);
        TestApp::touch(home()->bNws);
        TestApp::run(260);
        QCOMPARE(TestApp::curId(), QString("nws"));
        QVERIFY(!Nws::shouldShow);
        QCOMPARE(app.env.storageFile("ZB73/nws.txt"), QByteArray("\n21-3-2016\n"));
        // The same item is not offered again.
        Mov::fwd("hme");
        TestApp::run(hme::Hme::NEWS_AFTER_MS);
        QVERIFY(QTest::qWaitFor([&] { return srv->count("/news/NwsZB73.txt") == 2; }, 20000));
        // Real time for the second answer to arrive after its request has been counted; the 2000
        // ms of app time then give a badge the chance to show.
        QTest::qWait(50);
        TestApp::run(2000);
        QVERIFY(!home()->bNws->isVisible());
    }

    void comingHomeEmptiesTheHistory()
    {
        TestApp app;
        for (const char* id : {"sel1", "verNum", "shw", "favLst"})
            Mov::fwd(id);
        TestApp::run();
        // Home is reached by a forward move like the four screens before it, yet only a single
        // home entry may be left.
        Mov::fwd("hme");
        TestApp::run();
        QCOMPARE(TestApp::history(), QStringList({"hme"}));
    }
};

QTEST_MAIN(TstHome)
#include "tst_home.moc"
