/*
 * Drives the chapter list screen with simulated presses on the app's window and checks what they
 * leave in the shared state: the chosen chapter and verse, the sort order, the current screen and
 * the history. Each test slot builds its own TestApp, sets that state, goes to the list and then
 * alternates input with TestApp::run, which lets presses, fades and screen changes go on. The free
 * helpers find the current list, turn a row number into a window point and send the finger's
 * events there. State must be set before the screen is opened, since the list reads it on arrival.
 */
#include "ast/Dta.h"
#include "ast/Hlp.h"
#include "plat/IOSScrollArea.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "ast/Qrn.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "TestApp.h"
#include "plat/TextField.h"
#include "app/_screenHlp/ScreenHlp.h"
#include "app/sel1/Sel1.h"
#include "app/sel1/bdy/BSrt.h"
#include "app/sel1/bdy/Bdy.h"
#include "app/sel1/bdy/ChpLst.h"
#include "app/sel1/ftr/Ftr.h"
#include <QtTest>

using Path = QList<QPointF>;
// Lets tapRule carry a path in a test data column. The macro specialises a template of the global
// namespace, so it has to stand outside the unnamed one.
Q_DECLARE_METATYPE(Path)

namespace {
// Asked anew on every call, because coming back to the screen makes a new list. Pointers taken
// from it, such as the footer or a toggle, must not be used after the screen was left.
sel1::Sel1* list() { return sel1::Sel1::current(); }
sel1::ChpLst* rows() { return list()->bdy->chpBrd->chpLst; }
sel1::Ftr* ftr() { return list()->ftr; }

// Opens the chapter list (its first-use tip seen already).
void openList(const QString& order = "num12")
{
    // Both values are set before the move. Without the first, the tip would be put over the list;
    // the second overwrites whatever order an earlier visit left.
    Hlp::txt = "selHlp|";
    Sel::sel1SrtTyp = order;
    Mov::fwd("sel1");
    TestApp::run();
}

// A finger on the window, which shows the design space one to one.
struct Finger {
    // Gives whole pixels of the viewport, the widget that receives the events.
    QPoint px(QPointF scene) const { return Main::i->mapFromScene(scene); }
    void press(QPointF s) const { QTest::mousePress(Main::i->viewport(), Qt::LeftButton, {}, px(s)); }
    void move(QPointF s) const
    {
        // Built by hand so that the move says the left button is held, as in a drag, while no
        // button changed at this moment. sendEvent delivers it before returning.
        QMouseEvent e(QEvent::MouseMove, px(s), Main::i->viewport()->mapToGlobal(px(s)), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(Main::i->viewport(), &e);
    }
    void release(QPointF s) const { QTest::mouseRelease(Main::i->viewport(), Qt::LeftButton, {}, px(s)); }
};

// Scrolls row r into the window and gives the scene point of its middle (or of the given
// height in the list).
QPointF rowPoint(int r, qreal listY = -1)
{
    sel1::ChpLst* l = rows();
    IOSScrollArea* s = list()->bdy->chpBrd->scroller;
    const qreal top = s->startPos(Qt::Vertical), end = s->endPos(Qt::Vertical);
    // Puts the list in place directly, with no drag to disturb the tap rule. Row r ends up four
    // rows below the top, except near the ends, where the clamp holds the list: rows 1 to 5 leave
    // it at the start. The end position is the smaller one, as the list moves up.
    l->setY(std::clamp<qreal>(top - (r - 5) * sel1::ChpLst::itemHeight, end, top));
    // Rows count from 1 and are 70 high, so row 3 gives 2 * 70 + 35 = 175. A listY of 0 or more
    // replaces this; the row then decides just the scrolling.
    const qreal y = listY >= 0 ? listY : (r - 1) * sel1::ChpLst::itemHeight + 35;
    return l->list->mapToScene(QPointF(280, y));
}

// Press and release follow with no time between them, so the list cannot move under the finger.
void tap(QPointF at)
{
    Finger f;
    f.press(at);
    f.release(at);
    TestApp::run();
}

// The numbers of the rows are lines of one text item. A row past the last line gives an empty
// string, which fails a comparison instead of crashing.
QString shownNumber(int row) { return rows()->txtNum->text().split('\n').value(row - 1); }
}

// The chapter list: its load chain and arrival, the tap rule, the chapter of a row in each
// order, the marker and the footer's turns, the order toggles, and the key verse.
class TstNavList : public QObject {
    Q_OBJECT
private slots:
    // Starts with a chapter, a verse and the type flag already set, to show that arriving at the
    // list clears them.
    void loadsOnceAndArrivesEmpty()
    {
        TestApp app;
        Sel::chpNum = 7;
        Sel::verNum = 3;
        Sel::shwTypSet = true;
        openList();
        QVERIFY(list()->isBorn());
        QVERIFY(Dta::has(Dta::qrnChp) && Dta::hasAny(Dta::sel1Fa) && Dta::hasAny(Dta::sel1En) && Dta::hasAny(Dta::keyVer));
        QCOMPARE(Sel::chpNum, 0u);
        QCOMPARE(Sel::verNum, 0u);
        QVERIFY(!Sel::shwTypSet);
        // A second opening reads no file again.
        Dta::keyVer = {"9:9"};
        // The one false entry put into the key verses would be replaced if the next opening loaded
        // the file again, so finding it unchanged proves that nothing was reloaded.
        Mov::fwd("hme");
        openList();
        QCOMPARE(Dta::keyVer, QStringList({"9:9"}));
        QCOMPARE(shownNumber(1), QString("1"));
        QCOMPARE(shownNumber(114), QString("114"));
    }

    // Opens the list by Mov::fwd alone, since openList would mark the tip as seen. The tip is
    // counted among the list's children, so a doubled one would fail too.
    void tipUntilItsOkIsPressed()
    {
        TestApp app;
        const auto tips = [] {
            int n = 0;
            for (QGraphicsItem* c : list()->childItems())
                if (auto* t = dynamic_cast<ScreenHlp*>(c); t && t->label() == "selHlp")
                    ++n;
            return n;
        };
        Mov::fwd("sel1");
        TestApp::run();
        QCOMPARE(tips(), 1);
        list()->hardBck(); // leaving by the back key does not mark it as seen
        TestApp::run(260);
        Mov::fwd("sel1");
        TestApp::run();
        QCOMPARE(tips(), 1);
        Hlp::txt = "selHlp|";
        Mov::fwd("hme");
        Mov::fwd("sel1");
        TestApp::run();
        QCOMPARE(tips(), 0);
    }

    void rowToChapter_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("row");
        // QtTest wants the streamed values to have exactly the column's type, hence -1.0 here and
        // the u suffix on the chapters below.
        QTest::addColumn<qreal>("listY"); // -1: the row's middle
        QTest::addColumn<unsigned>("chapter");
        for (const char* lng : {"fa", "en"}) {
            const QString l(lng);
            QTest::addRow("%s num12 first", lng) << l << "num12" << 1 << -1.0 << 1u;
            QTest::addRow("%s num12 middle", lng) << l << "num12" << 57 << -1.0 << 57u;
            QTest::addRow("%s num12 last", lng) << l << "num12" << 114 << -1.0 << 114u;
            // The point lies at 114 * 70 + 5 = 7985, just under the last row's end at 7980. Plain
            // division would make it row 115, so the row must be held at 114.
            QTest::addRow("%s num12 below the last row", lng) << l << "num12" << 114 << 114 * 70 + 5.0 << 114u;
            QTest::addRow("%s num21 first", lng) << l << "num21" << 1 << -1.0 << 114u;
            QTest::addRow("%s num21 middle", lng) << l << "num21" << 57 << -1.0 << 58u;
            QTest::addRow("%s num21 last", lng) << l << "num21" << 114 << -1.0 << 1u;
            // In num21 a row shows chapter 115 - row: 57 gives 58. Here an unheld row 115 would
            // give chapter 0, which means nothing is marked.
            QTest::addRow("%s num21 below the last row", lng) << l << "num21" << 114 << 114 * 70 + 5.0 << 1u;
        }
        // The name orders read the chapter from the entry shown in the row.
        QTest::newRow("fa ltrAZ first") << "fa" << "ltrAZ" << 1 << -1.0 << 14u;
        QTest::newRow("fa ltrAZ middle") << "fa" << "ltrAZ" << 57 << -1.0 << 80u;
        QTest::newRow("fa ltrAZ last") << "fa" << "ltrAZ" << 114 << -1.0 << 10u;
        QTest::newRow("fa ltrZA first") << "fa" << "ltrZA" << 1 << -1.0 << 10u;
        // The descending order mirrors the ascending one, first and last changing places. Row 57
        // does not keep its chapter, because its mirror is row 58.
        QTest::newRow("fa ltrZA middle") << "fa" << "ltrZA" << 57 << -1.0 << 103u;
        QTest::newRow("fa ltrZA last") << "fa" << "ltrZA" << 114 << -1.0 << 14u;
        QTest::newRow("en ltrAZ first") << "en" << "ltrAZ" << 1 << -1.0 << 3u;
        QTest::newRow("en ltrAZ middle") << "en" << "ltrAZ" << 57 << -1.0 << 111u;
        QTest::newRow("en ltrAZ last") << "en" << "ltrAZ" << 114 << -1.0 << 39u;
        QTest::newRow("en ltrZA first") << "en" << "ltrZA" << 1 << -1.0 << 39u;
        QTest::newRow("en ltrZA middle") << "en" << "ltrZA" << 57 << -1.0 << 107u;
        QTest::newRow("en ltrZA last") << "en" << "ltrZA" << 114 << -1.0 << 3u;
    }
    void rowToChapter()
    {
        QFETCH(QString, lng);
        QFETCH(QString, order);
        QFETCH(int, row);
        QFETCH(qreal, listY);
        QFETCH(unsigned, chapter);
        TestApp app(lng);
        openList(order);
        tap(rowPoint(row, listY));
        QCOMPARE(Sel::chpNum, chapter);
        // The row shows the chapter it marks, and the bar lies on it.
        QCOMPARE(shownNumber(row), QString::number(chapter));
        // The bar lies 9 below the top of its row: 56 * 70 + 9 = 3929 for row 57.
        QCOMPARE(rows()->bgSel->y(), (row - 1) * 70 + 9.0);
        QVERIFY(rows()->bgSel->isVisible());
    }

    // What counts is how far the finger moved up or down against the list, not in the window: up
    // to 2 is still a tap, 3 is a drag. The press is on row 3 in num12 order, so marks is 3 for a
    // tap and 0 for none.
    void tapRule_data()
    {
        QTest::addColumn<Path>("path"); // offsets from the press, one frame each; released at the last
        QTest::addColumn<bool>("frames");
        QTest::addColumn<unsigned>("marks");
        QTest::newRow("still") << Path{} << true << 3u;
        QTest::newRow("2 up") << Path{{0, -2}} << true << 3u;
        QTest::newRow("3 down is a drag") << Path{{0, 3}} << false << 0u;
        QTest::newRow("3 up is a drag") << Path{{0, -3}} << false << 0u;
        // Moving 80 across does not matter, as the finger went just 1 down.
        QTest::newRow("sideways only") << Path{{40, 0}, {80, 1}} << true << 3u;
        // With a frame after each step the list follows, so after 120 up the finger is still on
        // the row it pressed.
        QTest::newRow("dragged with the list keeping pace") << Path{{0, -30}, {0, -60}, {0, -90}, {0, -120}} << true << 3u;
        // No frame runs here, so the list has not followed and the finger is 40 away from its row.
        QTest::newRow("finger ahead of the list") << Path{{0, -40}} << false << 0u;
        // Ending exactly where it began does not save the tap once the finger has been out of the
        // list.
        QTest::newRow("rolled out of the list and back") << Path{{0, 560}, {0, 0}} << false << 0u;
    }
    void tapRule()
    {
        QFETCH(Path, path);
        QFETCH(bool, frames);
        QFETCH(unsigned, marks);
        TestApp app;
        openList();
        const QPointF at = rowPoint(3);
        Finger f;
        f.press(at);
        QPointF last = at;
        for (const QPointF& d : path) {
            last = at + d;
            f.move(last);
            // The list follows the finger as time passes, so this one frame decides whether it
            // keeps pace or lags behind.
            if (frames)
                TestApp::run(16);
        }
        f.release(last);
        TestApp::run();
        QCOMPARE(Sel::chpNum, marks);
        QCOMPARE(rows()->bgSel->isVisible(), marks != 0);
    }

    // Marking a row swaps the footer's key-verse button for Select. f is not used after the move
    // to the verse pad, as the list that comes back has another footer.
    void markerAndFooter()
    {
        TestApp app("en");
        openList();
        sel1::Ftr* f = ftr();
        QVERIFY(!f->bSel->isVisible());
        for (Clip* c : QList<Clip*>{f->bBck, f->bJoz, f->bPge, f->bKey})
            QVERIFY(c->isVisible());
        QCOMPARE(f->bJoz->label("en")->text(), QString("Joz'e"));
        QCOMPARE(f->bPge->label("en")->text(), QString("Page"));
        QCOMPARE(f->bKey->label("en")->text(), QString("Key Verse"));
        QCOMPARE(f->bKey->currentLabel(), QString("en"));
        QCOMPARE(f->bKey->label("fa")->text(), QString("آیه کلیدی"));

        tap(rowPoint(2));
        QCOMPARE(Sel::chpNum, 2u);
        QVERIFY(f->bSel->isVisible());
        TestApp::run(500);
        QCOMPARE(f->bSel->scaleX(), 1.0);
        QVERIFY(!f->bKey->isVisible());
        // Another row moves the mark and restarts its fade; the footer stays.
        tap(rowPoint(5));
        QCOMPARE(Sel::chpNum, 5u);
        QCOMPARE(rows()->bgSel->y(), 4 * 70 + 9.0);
        // Read right after the tap, before the fade has gone on; a longer run in tap would break
        // this check.
        QCOMPARE(rows()->bgSel->opacity(), 0.0);
        TestApp::run(750);
        QCOMPARE(rows()->bgSel->opacity(), 1.0);
        QVERIFY(f->bSel->isVisible() && !f->bKey->isVisible());
        tap(rowPoint(5)); // the marked row again
        // Still full, so a tap on the row already marked does not start the fade over.
        QCOMPARE(rows()->bgSel->opacity(), 1.0);
        // Select: the verse pad for that chapter.
        TestApp::touch(f->bSel);
        TestApp::run(260);
        QCOMPARE(TestApp::curId(), QString("verNum"));
        QCOMPARE(Sel::chpNum, 5u);
        QCOMPARE(TestApp::history(), QStringList({"hme", "sel1", "verNum"}));
        // Back: a new list, nothing marked.
        Mov::bck();
        TestApp::run();
        QCOMPARE(TestApp::curId(), QString("sel1"));
        QCOMPARE(Sel::chpNum, 0u);
        QVERIFY(!rows()->bgSel->isVisible());
    }

    void orderToggles()
    {
        TestApp app;
        openList();
        sel1::BSrt* num = list()->bdy->bSrtL;
        sel1::BSrt* nme = list()->bdy->bSrtR;
        // If both touches were heard, the order would turn twice and the checks after it would
        // find the wrong one.
        const auto press = [](sel1::BSrt* t) {
            TestApp::touch(t);
            TestApp::touch(t); // heard once: the toggle stops listening during its press
            TestApp::run(260);
        };
        QVERIFY(num->arwMc->isVisible() && !num->bgHl->isVisible());
        QCOMPARE(num->arwMc->currentLabel(), QString("AZ"));
        QVERIFY(!nme->arwMc->isVisible() && nme->bgHl->isVisible());
        QVERIFY(num->x() < nme->x()); // Persian: numbers on the left
        press(num);
        QCOMPARE(Sel::sel1SrtTyp, QString("num21"));
        QCOMPARE(num->txtMc->currentLabel(), QString("fa_21"));
        QCOMPARE(num->arwMc->currentLabel(), QString("ZA"));
        QCOMPARE(shownNumber(1), QString("114"));
        press(nme); // from a number order: the ascending name order
        QCOMPARE(Sel::sel1SrtTyp, QString("ltrAZ"));
        QCOMPARE(num->txtMc->currentLabel(), QString("fa_12"));
        QVERIFY(num->bgHl->isVisible() && !num->arwMc->isVisible());
        press(nme);
        QCOMPARE(Sel::sel1SrtTyp, QString("ltrZA"));
        QCOMPARE(nme->txtMc->currentLabel(), QString("fa_ZA"));
        // Rows 1 and 114 hold chapters 10 and 14, matching the table of rowToChapter; section
        // counts from 0, so 113 is the last row.
        QCOMPARE(shownNumber(1), QString("10"));
        QCOMPARE(rows()->txtNme->text().section('\n', 0, 0), QString("یونس"));
        QCOMPARE(rows()->txtNme->text().section('\n', 113, 113), QString("ابراهیم"));
        // Coming from a name order, the number toggle begins at num12 again, although num21 was
        // the last number order used.
        press(num);
        QCOMPARE(Sel::sel1SrtTyp, QString("num12"));

        // A change of order unmarks the chapter, at once for Select, also within the key-verse
        // button's shrinking.
        tap(rowPoint(4));
        QCOMPARE(Sel::chpNum, 4u);
        TestApp::run(200);
        QVERIFY(ftr()->bKey->isVisible()); // still shrinking
        TestApp::touch(num);
        TestApp::run(250);
        QCOMPARE(Sel::chpNum, 0u);
        QVERIFY(!ftr()->bSel->isVisible());
        QVERIFY(!rows()->bgSel->isVisible());
        // Long enough for the interrupted shrinking to have ended, which shows that its end does
        // not hide the button after it was brought back.
        TestApp::run(1000);
        QVERIFY(ftr()->bKey->isVisible());
        QCOMPARE(ftr()->bKey->scaleX(), 1.0);
        // The chapter marked before is marked again by a tap.
        tap(rowPoint(111)); // row 111 of num21 is chapter 4
        QCOMPARE(Sel::chpNum, 4u);

        // The order outlives the screen, not the run.
        Mov::fwd("hme");
        // Not by openList, which would set the order to num12 and hide whether it was kept. The
        // list also stands at its start again, although row 111 had been scrolled into view.
        Mov::fwd("sel1");
        TestApp::run();
        QCOMPARE(Sel::sel1SrtTyp, QString("num21"));
        QCOMPARE(shownNumber(1), QString("114"));
        QCOMPARE(rows()->y(), list()->bdy->chpBrd->scroller->startPos(Qt::Vertical));
    }

    void keyVerseFromAFixture()
    {
        // A damaged list: line ends with CR, an empty line, entries that name no verse.
        TestApp app("fa", false);
        // Chapter 300 does not exist, verses count from 1, and "3:" has no verse, which leaves
        // 2:255 as the one entry to draw. The file must be in place before start, hence the
        // TestApp made with false.
        app.putData("keyVer.txt", "2:255\r\n\nabc\n300:1\n7:0\n3:\n");
        app.start();
        for (int i = 0; i < 3; ++i) {
            openList();
            TestApp::touch(ftr()->bKey);
            TestApp::touch(ftr()->bKey); // one press draws once
            TestApp::run(260);
            QCOMPARE(TestApp::curId(), QString("shw"));
            QCOMPARE(TestApp::history(), QStringList({"hme", "sel1", "shw"}));
            QCOMPARE(Sel::chpNum, 2u);
            QCOMPARE(Sel::verNum, 255u);
            Mov::bck(); // back to a new list
            TestApp::run();
            QCOMPARE(TestApp::curId(), QString("sel1"));
            // Going home drops the steps above it, so the next round finds the same three-step
            // history.
            Mov::fwd("hme");
        }
    }

    // With nothing to draw, the button still opens the reader, at 1:1.
    void keyVerseOfAnEmptyList()
    {
        TestApp app("fa", false);
        app.putData("keyVer.txt", "");
        app.start();
        openList();
        TestApp::touch(ftr()->bKey);
        TestApp::run(260);
        QCOMPARE(TestApp::curId(), QString("shw"));
        QCOMPARE(Sel::chpNum, 1u);
        QCOMPARE(Sel::verNum, 1u);
    }

    void keyVerseOfTheShippedList()
    {
        TestApp app;
        openList();
        const QStringList entries = Dta::keyVer;
        QVERIFY(entries.size() >= 150);
        QSet<QString> drawn;
        for (int i = 0; i < 400; ++i) {
            const auto cv = sel1::BKey::draw();
            const QString e = QString("%1:%2").arg(cv.first).arg(cv.second);
            QVERIFY2(entries.contains(e), qPrintable(e));
            drawn.insert(e);
        }
        // Drawing 400 times evenly from 150 entries would give about 140 different ones, so 50
        // leaves wide room for chance while a draw that is stuck still fails.
        QVERIFY(drawn.size() > 50); // at random, not one verse
        // Kept from before the press, because a key verse must open without changing the type of
        // text shown.
        const QString kind = Stn::shwTyp;
        TestApp::touch(ftr()->bKey);
        TestApp::run(260);
        QCOMPARE(TestApp::curId(), QString("shw"));
        QVERIFY(Sel::verNum >= 1 && Sel::verNum <= Qrn::ttlVer(Sel::chpNum));
        QVERIFY(entries.contains(QString("%1:%2").arg(Sel::chpNum).arg(Sel::verNum)));
        QCOMPARE(Stn::shwTyp, kind);
        QVERIFY(!Sel::shwTypSet);
    }

    void footerRoads_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("kind");
        QTest::newRow("back") << "bBck" << "hme" << "Taf";
        QTest::newRow("juz") << "bJoz" << "jozNum" << "Ver";
        QTest::newRow("page") << "bPge" << "pgeNum" << "Ver";
    }
    void footerRoads()
    {
        QFETCH(QString, button);
        QFETCH(QString, target);
        QFETCH(QString, kind);
        TestApp app;
        Mov::fwd("stn"); // whatever lies below the list
        openList();
        // A name with no branch below means the page button, so a new data row needs a branch of
        // its own.
        Clip* b = ftr()->bPge;
        if (button == "bBck")
            b = ftr()->bBck;
        else if (button == "bJoz")
            b = ftr()->bJoz;
        TestApp::touch(b);
        TestApp::run(260);
        QCOMPARE(TestApp::curId(), target);
        // Back leaves home alone in the history, whatever it held; the pads stand above the list.
        const QStringList history = button == "bBck" ? QStringList{"hme"} : QStringList{"hme", "stn", "sel1", target};
        QCOMPARE(TestApp::history(), history);
        QCOMPARE(Stn::shwTyp, kind);
    }

    // Leaves with row 9 marked, so the key is seen to go home even then, and not merely to clear
    // the mark.
    void backKeyGoesHome()
    {
        TestApp app;
        openList();
        tap(rowPoint(9));
        list()->hardBck();
        TestApp::run(260);
        QCOMPARE(TestApp::curId(), QString("hme"));
        QCOMPARE(TestApp::history(), QStringList({"hme"}));
    }
};

// Creates the application object and runs the slots, pairing each with its _data function by name.
QTEST_MAIN(TstNavList)
#include "tst_nav_list.moc"
