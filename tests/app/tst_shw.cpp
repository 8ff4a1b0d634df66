/*
 * Drives the reader page through its real entry points and compares the shared selection in Sel,
 * the data held in Dta and the saved files with what is expected. Each test builds its own
 * TestApp, writes an address into Sel, moves to "shw" and lets pending work run, since the page
 * takes its address from Sel and loads missing data after the move. Button presses are emitted as
 * signals, and TestApp::run then lets a chosen number of milliseconds pass, so checks placed
 * before and after a run separate what happens at once from what happens later. Slots ending in
 * _data supply the rows for the slot of the same name.
 */
#include "app/App.h"
#include "ast/Bck.h"
#include "ast/Dta.h"
#include "ast/Evt.h"
#include "ast/Ext.h"
#include "ast/Fil.h"
#include "plat/FileIo.h"
#include "ast/Hlp.h"
#include "app/Mov.h"
#include "ast/Pth.h"
#include "ast/Sel.h"
#include "plat/Slp.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "TestApp.h"
#include "app/_loading/Loading.h"
#include "app/shw/Shw.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/bdy/sndSel/SndSel.h"
#include "app/shw/ftr/Ftr.h"
#include "app/shw/pgeMnu/PgeMnu.h"
#include "app/shw/wrdMnu/WrdMnu.h"
#include <QtTest>

namespace {
// Gives null when the page on screen is not a reader. Fetch it again after a move, because the
// move may put another page there.
shw::Shw* reader() { return dynamic_cast<shw::Shw*>(App::thsPge()); }

QString at() { return QString("%1:%2").arg(Sel::chpNum).arg(Sel::verNum); }

// The selection has to be set before the move, because the new reader checks and corrects it while
// opening. The run at the end lets the loads finish; a test that needs the state before that calls
// Mov::fwd itself.
void openAt(unsigned c, unsigned v)
{
    Sel::chpNum = c;
    Sel::verNum = v;
    Mov::fwd("shw");
    TestApp::run();
}

// Press and release are separate so that a test can decide how long the button stays held and what
// arrives in between.
void down(shw::BStep* b) { emit b->down(QPointF()); }
void up(shw::BStep* b) { emit b->up(QPointF()); }
}

// The reader's frame: its address check, its loading chain, verse stepping, back and its back key.
class TstShw : public QObject {
    Q_OBJECT
private slots:
    void addressCheck_data()
    {
        QTest::addColumn<unsigned>("c");
        QTest::addColumn<unsigned>("v");
        QTest::addColumn<QString>("shown");
        // Chapter and verse are corrected one after the other: 200 becomes chapter 1, and verse 5
        // is then judged against chapter 1's seven verses and kept. In the next row verse 9 fails
        // that second check and becomes 1.
        QTest::newRow("chapter past the end, verse that chapter 1 has") << 200u << 5u << "1:5";
        QTest::newRow("chapter past the end, verse chapter 1 lacks") << 200u << 9u << "1:1";
        QTest::newRow("verse past the chapter") << 2u << 300u << "2:1";
        QTest::newRow("chapter 0") << 0u << 3u << "1:3";
        QTest::newRow("chapter 115") << 115u << 1u << "1:1";
        QTest::newRow("verse 0") << 2u << 0u << "2:1";
        QTest::newRow("last verse") << 114u << 6u << "114:6";
    }
    void addressCheck()
    {
        QFETCH(unsigned, c);
        QFETCH(unsigned, v);
        QFETCH(QString, shown);
        TestApp app;
        openAt(c, v);
        QCOMPARE(at(), shown);
        QVERIFY(reader() && reader()->isBorn());
    }

    void loadingChain()
    {
        TestApp app;
        // Nothing may be held at the start, or the checks below would pass without the chain
        // having loaded anything.
        QVERIFY(Dta::qrnFul.isEmpty());
        openAt(2, 255);
        for (bool held : {Dta::has(Dta::pge.value("shw")), Dta::has(Dta::qrnChp), Dta::has(Dta::qrnSsn), Dta::hasAny(Dta::qrnEn),
                          Dta::hasChp(Dta::thsChp, 2), Dta::has(Dta::qryDta), Dta::hasZero(Dta::qrnFul),
                          Dta::hasZero(Dta::qrnSerAry), Dta::hasZero(Dta::qrnRutAry)})
            QVERIFY(held);
        QVERIFY(!App::i->loading->isVisible());
        // Held data is not read again: a second reader on the same chapter shows within the move.
        Dta::qrnFul[1] = "held";
        Mov::fwd("shw");
        // Checked with no run after the move: with everything held, the reader must be complete by
        // the time Mov::fwd returns. The "held" marker would be overwritten if the full text were
        // read again.
        QVERIFY(reader()->isBorn());
        QCOMPARE(Dta::qrnFul[1], QString("held"));
        // Another chapter loads only that chapter's file.
        Sel::chpNum = 20;
        Sel::verNum = 1;
        Mov::fwd("shw");
        // Chapter 20 is not held yet, so the reader is still waiting for its file here and is
        // complete only after the run.
        QVERIFY(!reader()->isBorn());
        TestApp::run();
        QVERIFY(reader()->isBorn());
        QVERIFY(Dta::hasChp(Dta::thsChp, 20));
        QCOMPARE(Dta::qrnFul[1], QString("held"));
    }

    void keepAwakeFollowsTheSetting()
    {
        TestApp app;
        Stn::sleep = "No";
        openAt(1, 1);
        QVERIFY(Slp::awake());
        Stn::sleep = "Yes";
        // The setting takes effect when a reader opens, so a second one is opened after the
        // change.
        openAt(1, 2);
        QVERIFY(!Slp::awake());
    }

    void englishInterface()
    {
        TestApp app("en");
        Stn::shwLng = "arfa";
        openAt(3, 7);
        QVERIFY(Dta::hasChp(Dta::thsChpEn, 3));
        // The English interface fills thsChpEn in place of thsChp, and the "arfa" set above is
        // replaced by "en" on opening.
        QVERIFY(Dta::thsChp.isEmpty());
        QCOMPARE(Stn::shwLng, QString("en"));
    }

    void quickTapsStepOneVerse_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("dir");
        QTest::addColumn<QString>("to");
        QTest::newRow("next") << "1:1" << 1 << "1:2";
        QTest::newRow("previous") << "1:5" << -1 << "1:4";
        QTest::newRow("next across a chapter") << "2:286" << 1 << "3:1";
        QTest::newRow("previous across a chapter") << "3:1" << -1 << "2:286";
        QTest::newRow("next wraps to the first chapter") << "114:6" << 1 << "1:1";
        QTest::newRow("previous wraps to the last chapter") << "1:1" << -1 << "114:6";
    }
    void quickTapsStepOneVerse()
    {
        QFETCH(QString, from);
        QFETCH(int, dir);
        QFETCH(QString, to);
        TestApp app;
        openAt(from.section(':', 0, 0).toUInt(), from.section(':', 1).toUInt());
        // The two buttons have different types, so one branch is cast to the shared base to give
        // the conditional a common type.
        shw::BStep* b = dir > 0 ? static_cast<shw::BStep*>(reader()->ftr->bNxt) : reader()->ftr->bPrv;
        down(b);
        TestApp::run(50); // a neighbouring chapter's file arrives
        up(b);
        // Runs well past the 575 ms repeat delay, so a repeat left going after the release would
        // show as a further verse.
        TestApp::run(1000);
        QCOMPARE(at(), to);
        QVERIFY(Dta::hasChp(Dta::thsChp, Sel::chpNum));
    }

    void holdingRepeats()
    {
        TestApp app;
        openAt(1, 1);
        shw::BNxt* n = reader()->ftr->bNxt;
        down(n);
        QCOMPARE(at(), QString("1:2"));
        TestApp::run(574);
        QCOMPARE(at(), QString("1:2"));
        TestApp::run(1);
        QCOMPARE(at(), QString("1:3")); // the first repeat, 575 ms after the first step
        TestApp::run(75);
        QCOMPARE(at(), QString("1:4"));
        // Time for ten more repeats, but three already take 1:4 to 1:7. A repeat does not cross
        // into the next chapter; only a fresh press does.
        TestApp::run(75 * 10);
        QCOMPARE(at(), QString("1:7")); // and stays at the chapter's end while held
        up(n);
        TestApp::run(500);
        QCOMPARE(at(), QString("1:7"));
        QVERIFY(!n->isHeld());

        // Holding next at the last verse: the next chapter first, then repeats within it.
        down(n);
        TestApp::run();
        QCOMPARE(at(), QString("2:1"));
        // One repeat after 575 ms and three more at 75 ms each: 2:2, 2:3, 2:4, 2:5.
        TestApp::run(575 + 75 * 3);
        QCOMPARE(at(), QString("2:5"));
        up(n);

        // Holding previous at 2:1: 1:7, then down to 1:1, where it stays.
        Sel::chpNum = 2;
        // The step counts from Sel, so writing there is enough to place the open reader at 2:1.
        Sel::verNum = 1;
        shw::BPrv* p = reader()->ftr->bPrv;
        down(p);
        TestApp::run();
        QCOMPARE(at(), QString("1:7"));
        // Room for 21 repeats where six reach 1:1, so the rest must leave the verse alone.
        TestApp::run(575 + 75 * 20);
        QCOMPARE(at(), QString("1:1"));
        up(p);
    }

    void releaseDuringTheChapterLoad()
    {
        TestApp app;
        openAt(1, 7);
        shw::BNxt* n = reader()->ftr->bNxt;
        down(n);
        QVERIFY(n->isLoading());
        // The step already asked for must still finish once the file arrives, while the release
        // must keep the hold from starting to repeat.
        up(n); // before the file is in
        TestApp::run();
        QCOMPARE(at(), QString("2:1"));
        QVERIFY(!n->isHeld());
        TestApp::run(2000);
        QCOMPARE(at(), QString("2:1")); // no repeat started
    }

    void steppingStopsPlayback()
    {
        TestApp app;
        openAt(5, 3);
        QStringList heard;
        Evt::e.add(Evt::SND_EVENT, this, [&] { heard << Evt::txt; });
        Snd::playSession = true;
        down(reader()->ftr->bNxt);
        // No run comes between the press and this check, so playback has to be stopped within the
        // press itself, not at the release.
        QVERIFY(heard.contains(Snd::SND_DESTROY));
        QVERIFY(!Snd::playSession);
        up(reader()->ftr->bNxt);
        Evt::e.remove(Evt::SND_EVENT, this);
    }

    void backFromAReaderOpenedFromHome()
    {
        TestApp app;
        openAt(18, 10);
        // The three arrays form one return stack, with an entry at the same index in each. This
        // entry is a decoy: going back to home must leave it unused.
        Sel::chpAry = {7};
        Sel::verAry = {3};
        Sel::vayAry = {-10};
        reader()->ftr->bBck->doBtn();
        TestApp::run(250);
        QCOMPARE(TestApp::curId(), QString("hme"));
        QCOMPARE(at(), QString("18:10")); // nothing was popped into the selection
        QCOMPARE(app.env.storageFile("ZB6_0/ext.txt"), QByteArray("shw,18,10"));
        QCOMPARE(Ext::lstChp, 0u); // remembered for that one save only
    }

    // The reader's save on leaving is written behind: what reads the last position sees it at
    // once, and the saves of a quit that follows end up in the file after it.
    void leavingSavesBehindAndAQuitComesAfter()
    {
        TestApp app;
        openAt(18, 10);
        reader()->ftr->bBck->doBtn();
        TestApp::run(250);
        QCOMPARE(Fil::readAry(Fil::EXT), QStringList({"shw", "18", "10"}));
        Sel::chpNum = 3;
        Sel::verNum = 4;
        // The selection was changed above so that the two saves differ. If the earlier write
        // landed last, the file would read shw,18,10 instead of hme,3,4.
        App::saveAll();
        QCOMPARE(app.env.storageFile("ZB6_0/ext.txt"), QByteArray("hme,3,4"));
        QVERIFY(!FileIo::pending(Fil::abs(Fil::EXT)));
    }

    void backAlongAFollowedReference()
    {
        TestApp app;
        openAt(2, 5);
        // As a followed reference does: push where the reader stands, then open the reference.
        Sel::chpAry.append(2);
        Sel::verAry.append(5);
        Sel::vayAry.append(-120);
        openAt(7, 71);
        QCOMPARE(TestApp::history(), QStringList({"hme", "shw", "shw"}));
        reader()->ftr->bBck->doBtn();
        TestApp::run(250);
        QCOMPARE(TestApp::curId(), QString("shw"));
        QCOMPARE(at(), QString("2:5"));
        // Going back to a reader pops the pushed entry, so the scroll offset returns along with
        // chapter and verse.
        QCOMPARE(Sel::vayNum, -120.0);
        QVERIFY(Sel::chpAry.isEmpty());
        // The file holds the position that was left, 7:71, not the 2:5 that was restored.
        QCOMPARE(app.env.storageFile("ZB6_0/ext.txt"), QByteArray("shw,7,71"));

        // With nothing on the return stack the selection stays.
        openAt(9, 9);
        reader()->ftr->bBck->doBtn();
        TestApp::run(250);
        QCOMPARE(at(), QString("9:9"));
    }

    void backKeyClosesTheTopmostOverlayFirst()
    {
        TestApp app;
        openAt(1, 1);
        shw::Shw* r = reader();
        r->pgeMnu->show();
        r->wrdMnu->show();
        TestApp::run(500);
        // The page menu was shown first yet closes first, so the order is fixed by which overlay
        // lies on top, not by which opened last. Each key press closes just one.
        r->hardBck();
        TestApp::run(800);
        QVERIFY(!r->pgeMnu->isVisible());
        QVERIFY(r->wrdMnu->isVisible());
        r->hardBck();
        TestApp::run(800);
        QVERIFY(!r->wrdMnu->isVisible());
        QCOMPARE(TestApp::curId(), QString("shw"));
        r->hardBck(); // nothing open: the footer's back
        TestApp::run(300);
        QCOMPARE(TestApp::curId(), QString("hme"));
    }
};

QTEST_MAIN(TstShw)
#include "tst_shw.moc"
