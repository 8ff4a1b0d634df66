/*
 * Drives the key-word list and the key-word screen through a running app and checks what they show
 * and store. Each test builds its own TestApp, moves by Mov or by touches, and lets time run on
 * before it reads widgets. The screens and the tests share static state: the word's place in Wrd's
 * table goes through Sel::wrdNum, the page through Sel::wrdPge, and the language through Stn::lng.
 * A place counts from 1 and means a different word once the table is reordered, so names are
 * looked up after the screen that sets the order has opened.
 */
#include "app/App.h"
#include "app/Mov.h"
#include "app/_toast/Toast.h"
#include "app/kit/Board.h"
#include "app/kit/Hdr.h"
#include "app/kit/LongText.h"
#include "app/rutShw/RutShw.h"
#include "app/rutShw/ftr/Ftr.h"
#include "app/wrdLst/WrdLst.h"
#include "app/wrdLst/bdy/Bdy.h"
#include "app/wrdLst/ftr/Ftr.h"
#include "app/wrdShw/WrdShw.h"
#include "app/wrdShw/bdy/Bdy.h"
#include "app/wrdShw/ftr/Ftr.h"
#include "ast/Dta.h"
#include "ast/Sel.h"
#include "ast/Shr.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "ast/Wrd.h"
#include "plat/TextField.h"
#include "TestApp.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

namespace {
// A button's touch and its press to the end.
void press(Clip* c)
{
    // Only starts the press. Tests that need a second touch during it call TestApp::touch
    // themselves with a shorter run.
    TestApp::touch(c);
    TestApp::run(300);
}

// Looked up on every call, so a test that left the list and came back asks again instead of using
// an old pointer.
wrdLst::WrdLst* list() { return wrdLst::WrdLst::current(); }
wrdShw::WrdShw* word() { return wrdShw::WrdShw::current(); }

wrdLst::WrdLst* openList()
{
    Mov::fwd("wrdLst");
    TestApp::run(1200);
    return list();
}

// pos counts from 1, field from 0: 0 and 1 are the Persian and English names, 2 a root, 7 the
// sample verse, 8 and 9 the commentary in each language. A field past the end gives an empty
// string.
QString name(int pos, int field) { return Wrd::flds(pos).value(field); }

}

// The key-word list and the key-word screen on the shipped key-word table: the order in each
// language, the pages, the choice, the word's fields, Show Verse, share and copy, and Back.
class TstWrd : public QObject {
    Q_OBJECT
private slots:
    void orderAndLabels_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // Code units, no collation: آ before ا; plain capitals before letters with marks.
        QTest::newRow("fa") << "fa" << QString("آخرت") << QString("آیت");
        QTest::newRow("en") << "en" << QString("Baʿth") << QString("Birr");
    }
    void orderAndLabels()
    {
        QFETCH(QString, lng);
        QFETCH(QString, first);
        QFETCH(QString, second);
        TestApp app(lng);
        wrdLst::WrdLst* l = openList();
        QVERIFY(l && l->isVisible());
        QCOMPARE(Dta::qrnWrd.size(), 60);
        const int f = lng == "fa" ? 0 : 1;
        // Compares 59 neighbouring pairs. QString's < goes by code unit, and the test is "not
        // less", so equal names may stand side by side.
        for (int i = 1; i < 60; ++i)
            QVERIFY2(!(name(i + 1, f) < name(i, f)), qPrintable(name(i, f) + " / " + name(i + 1, f)));
        QCOMPARE(name(1, f), first);
        QCOMPARE(name(2, f), second);
        QCOMPARE(l->bdy->btns[0]->lbl->text(), first);
        QCOMPARE(l->bdy->btns[1]->lbl->text(), second);
        QCOMPARE(l->hdr->ttl->text(), QString(lng == "fa" ? "واژه ها" : "Words"));
        // Rows read from the side lines start at.
        const bool fa = lng == "fa";
        // The first and third buttons of a row change sides with the language, while the middle
        // one stays at 300 in both.
        QCOMPARE(l->bdy->btns[0]->x() > l->bdy->btns[2]->x(), fa);
        QCOMPARE(l->bdy->btns[1]->x(), 300.0);
        // Page 1: Next shown, Prev hidden.
        QCOMPARE(Sel::wrdPge, 1u);
        QVERIFY(l->ftr->bNxt->isVisible());
        QVERIFY(!l->ftr->bPrv->isVisible());
    }

    void pagesAndChoice()
    {
        TestApp app;
        wrdLst::WrdLst* l = openList();
        QVERIFY(l);
        // A second touch on Next during its press does not move the page past 2.
        TestApp::touch(l->ftr->bNxt);
        // Short enough that the first press is still under way when the second touch comes.
        TestApp::run(50);
        TestApp::touch(l->ftr->bNxt);
        TestApp::run(1500);
        QCOMPARE(Sel::wrdPge, 2u);
        QVERIFY(!l->ftr->bNxt->isVisible());
        QVERIFY(l->ftr->bPrv->isVisible());
        // A page holds 30 words, so button index k on page 2 shows place 30 + k + 1: index 4 is
        // 35, and index 29 is 60, the last word.
        QCOMPARE(l->bdy->btns[4]->lbl->text(), name(35, 0));
        QCOMPARE(l->bdy->btns[29]->lbl->text(), name(60, 0));
        // b5 on page 2 is the 35th word; the key-word screen shows it.
        TestApp::touch(l->bdy->btns[4]);
        // Read before any time runs: the choice is stored at the touch, the screen follows later.
        QCOMPARE(Sel::wrdNum, 35u);
        TestApp::run(1200);
        QCOMPARE(TestApp::curId(), QString("wrdShw"));
        QCOMPARE(word()->hdr->ttl->text(), name(35, 0));
        // Back (the hardware key) returns to the list on page 2; back from the list goes home.
        TestApp::cur()->hardBck();
        TestApp::run(300);
        TestApp::run(1200);
        QCOMPARE(TestApp::history(), QStringList({"hme", "wrdLst"}));
        QCOMPARE(list()->bdy->btns[4]->lbl->text(), name(35, 0));
        QVERIFY(list()->ftr->bPrv->isVisible());
        press(list()->ftr->bPrv);
        TestApp::run(1200);
        QCOMPARE(Sel::wrdPge, 1u);
        QCOMPARE(list()->bdy->btns[4]->lbl->text(), name(5, 0));
        TestApp::cur()->hardBck();
        TestApp::run(1500);
        QCOMPARE(TestApp::history(), QStringList({"hme"}));
    }

    void secondButtonDuringPress()
    {
        TestApp app;
        wrdLst::WrdLst* l = openList();
        TestApp::touch(l->bdy->btns[0]);
        TestApp::run(50);
        TestApp::touch(l->bdy->btns[1]);
        TestApp::run(1500);
        // One wrdShw in the history and word 1 chosen: the first touch wins and the second opens
        // nothing.
        QCOMPARE(TestApp::history(), QStringList({"hme", "wrdLst", "wrdShw"}));
        QCOMPARE(Sel::wrdNum, 1u);
        QCOMPARE(word()->hdr->ttl->text(), name(1, 0));
    }

    void languageSwitchReorders()
    {
        TestApp app;
        openList();
        const QString faFirst = name(1, 0);
        Mov::fwd("hme");
        TestApp::run(1200);
        // Set while home is showing, so the order can only change when the list is opened again.
        Stn::lng = "en";
        openList();
        QCOMPARE(name(1, 1), QString("Baʿth"));
        // The root screen's lookup follows the table's new order.
        const QString rut = name(7, 2);
        // contains takes a root and gives a place counted from 1, so it has to agree with the
        // order name() reads now.
        QCOMPARE(Wrd::contains(rut), 7);
        QVERIFY(name(1, 0) != faFirst);
    }

    void shortTableHidesButtons()
    {
        // With false the app waits for start(), which leaves time to put the short table in place
        // first.
        TestApp app("fa", false);
        QStringList lines;
        // The numbers are padded to two digits so that code-unit order equals row order; unpadded,
        // w10 would sort before w2.
        for (int i = 0; i < 33; ++i)
            lines << QString("w%1@n%1@r%1@R@1@s@S@1:1@fa@en").arg(i, 2, 10, QChar('0'));
        app.putData("qrnWrd.txt", (lines.join("\n") + "\n").toUtf8());
        app.start();
        wrdLst::WrdLst* l = openList();
        QVERIFY(l);
        QCOMPARE(Dta::qrnWrd.size(), 33);
        QCOMPARE(l->bdy->btns[0]->lbl->text(), QString("w00"));
        press(l->ftr->bNxt);
        TestApp::run(1200);
        for (int k = 0; k < 30; ++k) {
            // 33 words leave places 31 to 33 for page 2, so only indexes 0 to 2 are shown and take
            // touches; index 2 is w32.
            QCOMPARE(l->bdy->btns[k]->isVisible(), k < 3);
            QCOMPARE(l->bdy->btns[k]->isActive(), k < 3);
        }
        QCOMPARE(l->bdy->btns[2]->lbl->text(), QString("w32"));
    }

    void keyWordFields_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::newRow("fa") << "fa";
        QTest::newRow("en") << "en";
    }
    void keyWordFields()
    {
        QFETCH(QString, lng);
        const bool fa = lng == "fa";
        TestApp app(lng);
        // From the root screen in a run that never opened the list: the file's order.
        Sel::serTxtRut = "رحم";
        Mov::fwd("rutShw");
        TestApp::run(1200);
        // Place 2 is رحمت here, but آیت or Birr once the list has sorted the table.
        Sel::wrdNum = 2;
        Mov::fwd("wrdShw");
        TestApp::run(1200);
        wrdShw::WrdShw* w = word();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->hdr->ttl->text(), QString(fa ? "رحمت" : "Raḥma"));
        QCOMPARE(Sel::wrdRut, QString(fa ? "رحم" : "r-ḥ-m"));
        QCOMPARE(Sel::wrdTtl, QString("339"));
        QCOMPARE(Sel::wrdSim, QString(fa ? "رحیم" : "Raḥīm"));
        QCOMPARE(Sel::wrdVer, QString("7:156"));
        QCOMPARE(Sel::wrdSha, Wrd::flds(2).value(fa ? 8 : 9));
        QVERIFY(!Sel::wrdSha.isEmpty());
        // Caption and value change sides with the language.
        kit::Board* b = w->bdy->brdRoot;
        // In Persian the caption is in lbl and the value in tlfText; in English they swap, and the
        // background turns by 180 to match.
        QCOMPARE((fa ? b->lbl : b->tlfText)->text(), QString(fa ? "ریشه کلمه" : "Word's Root"));
        QCOMPARE((fa ? b->tlfText : b->lbl)->text(), Sel::wrdRut);
        QCOMPARE(b->brdBg->rotation(), fa ? 0.0 : 180.0);
        QCOMPARE(w->bdy->brdVerse->tlfText->text(), QString(fa ? "7:156" : "Sample Verse"));
        QCOMPARE(w->bdy->sharh->tlfText->text(), Sel::wrdSha + "\n");
        QCOMPARE(w->ftr->bVer->lbl->text(), QString(fa ? "نمایش آیه" : "Show Verse"));
        // Back leads to the root screen.
        press(w->ftr->bBck);
        TestApp::run(1200);
        QCOMPARE(TestApp::history(), QStringList({"hme", "rutShw"}));
    }

    void entryOutsideTable()
    {
        TestApp app;
        Wrd::load();
        // Past the 60 words: the screen still opens, with an empty title and only the line break
        // that is added after the commentary.
        Sel::wrdNum = 99;
        Mov::fwd("wrdShw");
        TestApp::run(1200);
        QVERIFY(word() && word()->isVisible());
        QCOMPARE(word()->hdr->ttl->text(), QString());
        QCOMPARE(word()->bdy->sharh->tlfText->text(), QString("\n"));
    }

    void showVerse()
    {
        TestApp app;
        openList();
        // The word whose sample verse is 16:90 (justice).
        int pos = 0;
        // Stops at the first match; pos left at 0 means none was found, since places start at 1.
        for (int i = 1; i <= 60 && !pos; ++i)
            if (name(i, 7) == "16:90")
                pos = i;
        QVERIFY(pos > 0);
        Sel::wrdNum = unsigned(pos);
        Mov::fwd("wrdShw");
        TestApp::run(1200);
        // Starts from another type, so the change to TYPE_TAF must come from the button.
        Stn::shwTyp = Snd::TYPE_VER;
        Sel::shwTypSet = false;
        TestApp::touch(word()->ftr->bVer);
        QCOMPARE(Stn::shwTyp, Snd::TYPE_TAF);
        QCOMPARE(Sel::chpNum, 16u);
        QCOMPARE(Sel::verNum, 90u);
        QVERIFY(!Sel::shwTypSet);
        TestApp::run(2000);
        QCOMPARE(TestApp::curId(), QString("shw"));
        QCOMPARE(TestApp::history(), QStringList({"hme", "wrdLst", "wrdShw", "shw"}));
        // Checked again once the reader is open, to show that opening it keeps the chosen verse.
        QCOMPARE(Sel::chpNum, 16u);
        QCOMPARE(Sel::verNum, 90u);
        // Back from the reader shows the same key word.
        Mov::bck();
        TestApp::run(1200);
        QCOMPARE(TestApp::curId(), QString("wrdShw"));
        QCOMPARE(word()->hdr->ttl->text(), name(pos, 0));
    }

    void shareAndCopy_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("toast");
        QTest::newRow("fa") << "fa" << QString("در کلیپبورد ذخیره شد");
        QTest::newRow("en") << "en" << QString("Copied to Clipboard");
    }
    void shareAndCopy()
    {
        QFETCH(QString, lng);
        QFETCH(QString, toast);
        TestApp app(lng);
        // This test goes straight to the key-word screen, so it loads the table itself.
        Wrd::load();
        Sel::wrdNum = 1;
        Mov::fwd("wrdShw");
        TestApp::run(1200);
        wrdShw::WrdShw* w = word();
        QVERIFY(w);
        // Built after the screen has opened, because that is what fills the Sel fields for word 1.
        const QString expected = Sel::wrdNme + "\r\n\n" + Sel::wrdSha + "\n";
        QCOMPARE(w->shareText(), expected);
        // Without sharing support the text goes to the clipboard, which is cleared first so that
        // old text cannot pass the check.
        Shr::isSupported = false;
        QGuiApplication::clipboard()->clear();
        press(w->ftr->bShr);
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        QList<Toast*> t = TestApp::toasts(w);
        QCOMPARE(t.size(), 1);
        QCOMPARE(t[0]->field(lng)->text(), toast);
        // A double tap on the commentary shares the same way.
        TestApp::run(4000);
        QGuiApplication::clipboard()->clear();
        // No time runs before the next check, so the copy has to happen within the signal itself.
        emit w->bdy->sharh->tlfText->doubleClicked(0);
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        QCOMPARE(TestApp::curId(), QString("wrdShw"));
    }

    void homeAndHelp()
    {
        TestApp app;
        openList();
        press(list()->bdy->btns[0]);
        TestApp::run(1200);
        press(word()->hdr->bHlp);
        TestApp::run(1200);
        QCOMPARE(TestApp::history(), QStringList({"hme", "wrdLst", "wrdShw", "hlp"}));
        Mov::bck();
        TestApp::run(1200);
        // The word chosen before help is still shown after it.
        QCOMPARE(word()->hdr->ttl->text(), name(1, 0));
        press(word()->ftr->bHme);
        TestApp::run(1200);
        // Home drops the list and the word from the history instead of adding to it.
        QCOMPARE(TestApp::history(), QStringList({"hme"}));
    }
};

QTEST_MAIN(TstWrd)
#include "tst_wrd.moc"
