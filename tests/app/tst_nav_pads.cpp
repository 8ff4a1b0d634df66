#include "ast/Bck.h"
#include "ast/Dta.h"
#include "ast/Hlp.h"
#include "app/Mov.h"
#include "ast/Sel.h"
#include "TestApp.h"
#include "plat/TextField.h"
#include "app/jozNum/JozNum.h"
#include "app/pgeNum/PgeNum.h"
#include "app/kit/Hdr.h"
#include "app/kit/pad/BClr.h"
#include "app/kit/pad/BKey.h"
#include "app/kit/pad/BSel.h"
#include "app/kit/pad/Bdy.h"
#include "app/kit/pad/Brd.h"
#include "app/kit/pad/Dgts.h"
#include "app/kit/pad/Ftr.h"
#include "app/kit/pad/Info.h"
#include "app/verNum/VerNum.h"
#include <QtTest>

namespace {
kit::Pad* pad() { return kit::Pad::current(); }

// The road to a pad: home, the chapter list, then the pad (for the verse pad, of a chapter).
void openPad(const QString& id, unsigned chapter = 0)
{
    Hlp::txt = "selHlp|";
    Mov::fwd("sel1");
    TestApp::run();
    Sel::chpNum = chapter;
    Mov::fwd(id);
    TestApp::run();
}

// Types the digits, each after the one before has let the keys go.
void type(const QString& digits)
{
    for (QChar d : digits) {
        TestApp::touch(pad()->bdy->dgts->b[d.digitValue()]);
        TestApp::run(260);
    }
}

QString at() { return QString("%1:%2").arg(Sel::chpNum).arg(Sel::verNum); }

// What follows the entry: the number board, the clear key and Select.
bool entryShown()
{
    const bool clr = pad()->bdy->bClr->isVisible(), sel = pad()->ftr->bSel->isVisible();
    const bool brd = pad()->bdy->info->brds.first()->isVisible();
    return clr && sel && brd;
}
bool entryHidden()
{
    return !pad()->bdy->bClr->isVisible() && !pad()->ftr->bSel->isVisible() && !pad()->bdy->info->brds.first()->isVisible();
}
}

// The verse, juz and page pads: the digit rule against the bound, what follows the entry,
// Select, and the back history along the roads through them.
class TstNavPads : public QObject {
    Q_OBJECT
private slots:
    void verseDigitRule_data()
    {
        QTest::addColumn<unsigned>("chapter");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<unsigned>("entry");
        QTest::newRow("a leading 0 is ignored") << 1u << "0" << 0u;
        QTest::newRow("the last verse") << 1u << "7" << 7u;
        QTest::newRow("past the count") << 1u << "8" << 0u;
        QTest::newRow("a second digit past the count clears") << 1u << "71" << 0u;
        QTest::newRow("the count of a long chapter") << 2u << "286" << 286u;
        QTest::newRow("a fourth digit clears") << 2u << "2861" << 0u;
        QTest::newRow("287 clears at the third digit") << 2u << "287" << 0u;
        QTest::newRow("a digit after a clearing starts anew") << 2u << "3005" << 5u;
        QTest::newRow("0 after a digit") << 2u << "10" << 10u;
        QTest::newRow("a short chapter") << 108u << "4" << 0u;
    }
    void verseDigitRule()
    {
        QFETCH(unsigned, chapter);
        QFETCH(QString, keys);
        QFETCH(unsigned, entry);
        TestApp app;
        openPad("verNum", chapter);
        type(keys);
        TestApp::run(600);
        QCOMPARE(Sel::verNum, entry);
        auto* v = static_cast<verNum::VerNum*>(pad());
        QCOMPARE(v->brdVerTtl->val->text(), QString::number(Sel::verTtl));
        if (entry) {
            QVERIFY(entryShown());
            QCOMPARE(v->brdVerNum->val->text(), QString::number(entry));
        } else {
            QVERIFY(entryHidden());
        }
        QVERIFY(v->brdVerTtl->isVisible());
    }

    void versePadFollowsAtTheEndOfThePress()
    {
        TestApp app;
        openPad("verNum", 2);
        auto* v = static_cast<verNum::VerNum*>(pad());
        QCOMPARE(v->hdr->ttl->text(), QString("بقره"));
        QCOMPARE(Sel::chpNmeEn, QString("Al-Baqara"));
        TestApp::touch(v->bdy->dgts->b[5]);
        QCOMPARE(Sel::verNum, 5u); // at touch-down
        TestApp::touch(v->bdy->dgts->b[3]); // during the first key's press: not heard
        QVERIFY(entryHidden());
        TestApp::run(250);
        QCOMPARE(Sel::verNum, 5u);
        QVERIFY(v->brdVerNum->isVisible());
        TestApp::run(260);
        QVERIFY(entryShown());
        // The clear key empties the entry at the end of its press.
        TestApp::touch(v->bdy->bClr);
        TestApp::run(260);
        QCOMPARE(Sel::verNum, 0u);
        TestApp::run(500);
        QVERIFY(entryHidden());
    }

    void verseShowMeetsHide()
    {
        // 300 clears at its third digit; a 5 typed while Select still shrinks brings it back.
        TestApp app;
        openPad("verNum", 2);
        type("300");
        QVERIFY(pad()->ftr->bSel->isVisible()); // shrinking
        type("5");
        TestApp::run(600);
        QCOMPARE(Sel::verNum, 5u);
        QVERIFY(entryShown());
        QCOMPARE(pad()->ftr->bSel->scaleX(), 1.0);
    }

    void verseSelectOpensTheReader()
    {
        TestApp app;
        openPad("verNum", 2);
        type("255");
        TestApp::touch(pad()->ftr->bSel);
        TestApp::run(260);
        QCOMPARE(TestApp::curId(), QString("shw"));
        QCOMPARE(at(), QString("2:255"));
        QCOMPARE(TestApp::history(), QStringList({"hme", "sel1", "verNum", "shw"}));
        // Back: the pad again, empty, with the count of the reader's chapter.
        Sel::chpNum = 18; // the reader moved on to another chapter
        Mov::bck();
        TestApp::run();
        QCOMPARE(TestApp::curId(), QString("verNum"));
        QCOMPARE(TestApp::history(), QStringList({"hme", "sel1", "verNum"}));
        QCOMPARE(Sel::verNum, 0u);
        QCOMPARE(Sel::verTtl, 110u);
        QVERIFY(entryHidden());
        Mov::bck();
        TestApp::run();
        QCOMPARE(TestApp::curId(), QString("sel1"));
        QCOMPARE(TestApp::history(), QStringList({"hme", "sel1"}));
    }

    void clearedEntryOpensNothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("clearing"); // a digit that clears, or the clear key
        QTest::newRow("verse pad, cleared by a digit") << "verNum" << "7" << "1";
        QTest::newRow("verse pad, cleared by the clear key") << "verNum" << "7" << "";
        QTest::newRow("juz pad, cleared by a digit") << "jozNum" << "3" << "1";
        QTest::newRow("juz pad, cleared by the clear key") << "jozNum" << "3" << "";
        QTest::newRow("page pad, cleared by a digit") << "pgeNum" << "60" << "5";
    }
    void clearedEntryOpensNothing()
    {
        // A touch on Select while it still shrinks after the entry was cleared, once the
        // boards have gone (the clear key acts when its press ends; the boards shrink in
        // 0.25 s).
        QFETCH(QString, id);
        QFETCH(QString, entered);
        QFETCH(QString, clearing);
        TestApp app;
        openPad(id, 1);
        type(entered);
        TestApp::run(800);
        if (clearing.isEmpty())
            TestApp::touch(pad()->bdy->bClr);
        else
            TestApp::touch(pad()->bdy->dgts->b[clearing.toInt()]);
        TestApp::run(clearing.isEmpty() ? 520 : 260);
        if (id != "verNum")
            QVERIFY(!pad()->bdy->info->brds.first()->isVisible());
        QCOMPARE(pad()->entry(), 0u);
        QVERIFY(pad()->ftr->bSel->isVisible()); // still shrinking
        TestApp::touch(pad()->ftr->bSel);
        TestApp::run(1000);
        QCOMPARE(TestApp::curId(), id);
        QVERIFY(!pad()->ftr->bSel->isVisible());
    }

    // A touch on Select within the 0.25 s in which the boards shrink after the entry was
    // cleared opens the reader at the first verse of the juz or page shown last.
    void rangeSelectWhileTheBoardsShrink_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("clearing"); // a digit that clears, or the clear key
        QTest::addColumn<QString>("opens");
        QTest::newRow("juz pad, cleared by a digit") << "jozNum" << "3" << "1" << "2:253";
        QTest::newRow("juz pad, cleared by the clear key") << "jozNum" << "3" << "" << "2:253";
        QTest::newRow("page pad, cleared by a digit") << "pgeNum" << "60" << "5" << QString();
    }
    void rangeSelectWhileTheBoardsShrink()
    {
        QFETCH(QString, id);
        QFETCH(QString, entered);
        QFETCH(QString, clearing);
        QFETCH(QString, opens);
        TestApp app;
        openPad(id, 1);
        type(entered);
        const QString first = id == "jozNum" ? Sel::jozAz : Sel::pgeAz;
        if (!opens.isEmpty())
            QCOMPARE(first, opens);
        TestApp::run(800);
        if (clearing.isEmpty()) {
            TestApp::touch(pad()->bdy->bClr);
            TestApp::run(260); // the clear key acts when its press ends
        } else {
            TestApp::touch(pad()->bdy->dgts->b[clearing.toInt()]);
        }
        TestApp::run(100);
        QCOMPARE(pad()->entry(), 0u);
        TestApp::touch(pad()->ftr->bSel);
        TestApp::run(300);
        QCOMPARE(TestApp::curId(), QString("shw"));
        QCOMPARE(at(), first);
    }

    void juzPad()
    {
        TestApp app;
        openPad("jozNum");
        auto* j = static_cast<jozNum::JozNum*>(pad());
        QCOMPARE(j->hdr->ttl->text(), QString("شماره جزء"));
        QVERIFY(entryHidden());
        TestApp::touch(j->bdy->dgts->b[3]);
        // At touch-down: the boards show juz 3 and where it begins and ends.
        QVERIFY(j->brdNum->isVisible() && j->brdAz->isVisible() && j->brdTa->isVisible());
        QCOMPARE(j->brdNum->val->text(), QString("3"));
        QCOMPARE(j->brdAz->val->text(), QString("2:253"));
        QCOMPARE(j->brdTa->val->text(), QString("3:91"));
        TestApp::run(260);
        type("1"); // 31
        QCOMPARE(Sel::jozNum, 0u);
        type("5"); // 5, not 15
        QCOMPARE(Sel::jozNum, 5u);
        QCOMPARE(j->brdAz->val->text(), QString("4:24"));
        QCOMPARE(Sel::chpNum, 0u); // untouched until Select
        j->resJozNum();
        type("30");
        QCOMPARE(Sel::jozNum, 30u);
        QCOMPARE(Sel::jozAz, QString("78:1"));
        QCOMPARE(Sel::jozTa, QString("114:6"));
        TestApp::run(800);
        TestApp::touch(j->ftr->bSel);
        TestApp::run(260);
        QCOMPARE(TestApp::curId(), QString("shw"));
        QCOMPARE(at(), QString("78:1")); // the first verse, never the last or the number
        QCOMPARE(TestApp::history(), QStringList({"hme", "sel1", "jozNum", "shw"}));
        // Back from the reader: the pad again, empty.
        Mov::bck();
        TestApp::run();
        QCOMPARE(TestApp::curId(), QString("jozNum"));
        QCOMPARE(Sel::jozNum, 0u);
        QVERIFY(entryHidden());
    }

    void juzBoundaries_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("juz 1") << "1" << "1:1" << "2:141";
        QTest::newRow("juz 4 begins at 3:92") << "4" << "3:92" << "4:23";
        QTest::newRow("juz 19 begins at 25:22") << "19" << "25:22" << "27:55";
        QTest::newRow("juz 30") << "30" << "78:1" << "114:6";
    }
    void juzBoundaries()
    {
        QFETCH(QString, keys);
        QFETCH(QString, from);
        QFETCH(QString, to);
        TestApp app;
        openPad("jozNum");
        type(keys);
        QCOMPARE(Sel::jozAz, from);
        QCOMPARE(Sel::jozTa, to);
    }

    void pagePad()
    {
        TestApp app;
        openPad("pgeNum");
        auto* p = static_cast<pgeNum::PgeNum*>(pad());
        QCOMPARE(p->hdr->ttl->text(), QString("شماره صفحه"));
        type("60");
        QCOMPARE(Sel::pgeNum, 60u);
        type("5"); // 605
        QCOMPARE(Sel::pgeNum, 0u);
        type("604");
        QCOMPARE(Sel::pgeNum, 604u);
        QCOMPARE(p->brdAz->val->text(), QString("112:1"));
        QCOMPARE(p->brdTa->val->text(), QString("114:6"));
        TestApp::run(800);
        TestApp::touch(p->ftr->bSel);
        TestApp::run(260);
        QCOMPARE(TestApp::curId(), QString("shw"));
        QCOMPARE(at(), QString("112:1"));
        // Page 1, from a second opening, which reads the held table.
        Dta::qrnPge[2] = "2|1|2|9";
        Mov::bck();
        TestApp::run();
        type("2");
        QCOMPARE(Sel::pgeTa, QString("2:9"));
    }

    void pageTableWithoutTheLine()
    {
        // A page table that lacks a line (a damaged data update) takes the entry as out of range.
        TestApp app("fa", false);
        app.putData("qrnPge.txt", "azChp|azVer|taChp|taVer\n1|1|1|7\n2|1|");
        app.start();
        openPad("pgeNum");
        type("1");
        QCOMPARE(Sel::pgeNum, 1u);
        pgeNum::PgeNum* p = static_cast<pgeNum::PgeNum*>(pad());
        p->resPgeNum();
        type("2");
        QCOMPARE(Sel::pgeNum, 0u);
        type("3");
        QCOMPARE(Sel::pgeNum, 0u);
        QCOMPARE(TestApp::curId(), QString("pgeNum"));
    }

    void rangeSelectWaits()
    {
        // 47: Select, still in its wait when 7 clears, never grows and ends hidden.
        TestApp app;
        openPad("jozNum");
        type("47");
        TestApp::run(1000);
        QVERIFY(entryHidden());
        // 275, then 3 as soon as the keys listen again: juz 3 with everything shown.
        type("2753");
        TestApp::run(1000);
        QCOMPARE(Sel::jozNum, 3u);
        QVERIFY(entryShown());
        QCOMPARE(pad()->ftr->bSel->scaleX(), 1.0);
    }

    void padsGoBackToTheList_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("juz") << "jozNum";
        QTest::newRow("page") << "pgeNum";
    }
    void padsGoBackToTheList()
    {
        QFETCH(QString, id);
        TestApp app;
        Mov::fwd(id);
        TestApp::run();
        Bck::setHistory({"hme", "favLst", id}); // whatever lies below the pad
        TestApp::touch(pad()->ftr->bBck);
        TestApp::run(260);
        QCOMPARE(TestApp::curId(), QString("sel1"));
        QCOMPARE(TestApp::history(), QStringList({"hme", "sel1"}));
    }

    void helpHomeAndBackKey()
    {
        TestApp app;
        openPad("verNum", 2);
        TestApp::touch(pad()->hdr->bHlp);
        TestApp::run(260);
        QCOMPARE(TestApp::curId(), QString("hlp"));
        QCOMPARE(Hlp::thsPge, QString("verNum"));
        QCOMPARE(TestApp::history(), QStringList({"hme", "sel1", "verNum", "hlp"}));
        Mov::bck();
        TestApp::run();
        QCOMPARE(TestApp::curId(), QString("verNum"));
        // The back key presses back.
        pad()->hardBck();
        TestApp::run(260);
        QCOMPARE(TestApp::curId(), QString("sel1"));
        Sel::chpNum = 1;
        Mov::fwd("verNum");
        TestApp::run();
        TestApp::touch(pad()->ftr->bHme);
        TestApp::run(260);
        QCOMPARE(TestApp::curId(), QString("hme"));
        QCOMPARE(TestApp::history(), QStringList({"hme"}));
    }
};

QTEST_MAIN(TstNavPads)
#include "tst_nav_pads.moc"
