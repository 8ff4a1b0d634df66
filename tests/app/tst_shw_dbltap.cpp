/*
 * Drives the reader through double taps and pinches, then checks where it went and what it opened.
 * Each test that needs a reader starts a TestApp, supplies its chapter files, sets the display
 * mode and opens a verse; tapOn then hands a character index straight to the text's selectWrd, and
 * TestApp::run lets time pass until delayed effects are due. Results are read from the shared
 * state in Sel, Ser and Stn and from the visibility of the reader's parts. That state must be set
 * before the reader opens.
 */
#include "app/App.h"
#include "app/Mov.h"
#include "ast/Pth.h"
#include "ast/Ref.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "ast/Stn.h"
#include "ast/Hlp.h"
#include "TestApp.h"
#include "plat/TextField.h"
#include "app/_screenHlp/ScreenHlp.h"
#include "app/Main.h"
#include "app/shw/Shw.h"
#include "app/shw/Wait.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/bdy/txtBrd/TxtBrd.h"
#include "app/shw/bdy/txtBrd/textMc/TextMc.h"
#include "app/shw/ftr/Ftr.h"
#include "app/shw/txtCpy/TxtCpy.h"
#include "app/shw/wrdMnu/WrdMnu.h"
#include <QtTest>

namespace {
// The page is looked up at each call because following a reference or going back puts a new reader
// in place. The cast gives null on another kind of page, so text() and fieldText() may be used
// only while a reader is current.
shw::Shw* reader() { return dynamic_cast<shw::Shw*>(App::thsPge()); }
shw::TextMc* text() { return reader()->bdy->txtBrd->textMc; }
QString fieldText() { return text()->tlfText->text(); }
QString at() { return QString("%1:%2").arg(Sel::chpNum).arg(Sel::verNum); }

// The pieces tapped in referenceForms come from this entry. Its references cover round and square
// brackets, a verse that does not exist (chapter 1 has 7) and a range with an en dash.
const QString ENTRY1 = QString::fromUtf8(
    "ترجمه آزمایشی 1 با پاورقی\n______________\n(پیشگفتار این سوره)\n1- نگاه کنید به (7:71) و [2:165] و (1:8) و (103:1–2) پایان");

// A Persian chapter file of chapter 2 with footnotes on its first verse.
QByteArray chapter2()
{
    // Fields are separated by "@": the chapter number, then one per verse. From verse 2 on, each
    // footnote points to the verse before, so verse 5 holds (2:4).
    QString f = "2@" + ENTRY1;
    for (int v = 2; v <= 286; ++v)
        f += QString("@ترجمه %1\n______________\n1- ببینید (2:%2) پایان").arg(v).arg(v > 1 ? v - 1 : 1);
    return f.toUtf8();
}

void openAt(unsigned c, unsigned v)
{
    Sel::chpNum = c;
    Sel::verNum = v;
    Mov::fwd("shw");
    TestApp::run();
}

// A double tap on the middle of a piece of the field text.
void tapOn(const QString& piece, int from = 0)
{
    // The search takes the first match at or after from, so a piece that occurs twice needs a
    // later start. For "(7:71)" the tap lands three characters past the bracket, on the second 7.
    const int i = int(fieldText().indexOf(piece, from));
    QVERIFY2(i >= 0, qPrintable(piece));
    text()->selectWrd(i + int(piece.size()) / 2);
}

void seenTips()
{
    for (const QString& l : ScreenHlp::labels())
        Hlp::add(l);
}
}

// Double taps on the verse text: words, references, the introduction link, the share dialog.
class TstShwDblTap : public QObject {
    Q_OBJECT
private slots:
    // Only spaces separate words, and both ends are inclusive indices: in "\nab cde f" the c is at
    // 4 and the e at 6. A tap on the space at 3 gives a start of 4 and an end of 2, an empty range
    // with its ends crossed.
    void tokens_data()
    {
        QTest::addColumn<QString>("t");
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::newRow("middle word") << "\nab cde f" << 5 << 4 << 6;
        QTest::newRow("first word keeps the line break") << "\nab cde f" << 1 << 0 << 2;
        QTest::newRow("last word: no space after") << "\nab cde f" << 8 << 8 << -1;
        QTest::newRow("on a space") << "\nab cde f" << 3 << 4 << 2;
    }
    void tokens()
    {
        QFETCH(QString, t);
        QFETCH(int, s);
        QFETCH(int, a);
        QFETCH(int, b);
        int ra = 0, rb = 0;
        shw::TextMc::token(t, s, &ra, &rb);
        QCOMPARE(ra, a);
        QCOMPARE(rb, b);
    }

    void referencesAreFollowedAndUnwound()
    {
        TestApp app;
        seenTips();
        app.putData("qrn/2.txt", chapter2());
        // All 206 verses carry the same footnote, so 7:71 leads on to 2:5 and gives the chain its
        // third stop.
        app.putData("qrn/7.txt", QString("7" + QString("@ترجمه\n______________\n1- (2:5) پایان").repeated(206)).toUtf8());
        Stn::shwLng = "fa";
        openAt(2, 1);
        text()->setY(-10); // scrolled a little
        tapOn("(7:71)");
        QVERIFY(reader()->bdy->wait->isVisible());
        // The jump is due 150 ms after the tap: at 149 the verse is unchanged, and one more
        // millisecond starts the move.
        TestApp::run(149);
        QCOMPARE(at(), QString("2:1"));
        TestApp::run(1);
        TestApp::run();
        QCOMPARE(at(), QString("7:71"));
        QCOMPARE(TestApp::history(), QStringList({"hme", "shw", "shw"}));
        QCOMPARE(text()->offset(), 0.0); // the new reader starts at the top

        // A → B → C, then back twice: each returns to its own verse and offset.
        QCOMPARE(Sel::vayAry, QList<double>({-10}));
        text()->setY(-5);
        tapOn("(2:5)");
        TestApp::run(150);
        TestApp::run();
        QCOMPARE(at(), QString("2:5"));
        // The verses left behind are stacked oldest first; each press of the back button takes the
        // last one off, until the stack is empty.
        QCOMPARE(Sel::chpAry, QList<unsigned>({2, 7}));
        reader()->ftr->bBck->doBtn();
        TestApp::run(250);
        TestApp::run();
        QCOMPARE(at(), QString("7:71"));
        QCOMPARE(text()->offset(), -5.0);
        reader()->ftr->bBck->doBtn();
        TestApp::run(250);
        TestApp::run();
        QCOMPARE(at(), QString("2:1"));
        QCOMPARE(text()->offset(), -10.0);
        QVERIFY(Sel::chpAry.isEmpty());
    }

    void referenceForms_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QString>("result");
        QTest::newRow("square brackets") << "[2:165]" << "2:165";
        QTest::newRow("range with an en dash") << "(103:1–2)" << "103:1";
        QTest::newRow("verse past the chapter opens the share dialog") << "(1:8)" << "share";
        QTest::newRow("plain translation opens the share dialog") << "آزمایشی" << "share";
        QTest::newRow("three characters do nothing") << "این" << "nothing";
        QTest::newRow("the introduction link") << "سوره)" << "chpInt";
        QTest::newRow("the last word does nothing") << "پایان" << "nothing";
    }
    void referenceForms()
    {
        QFETCH(QString, piece);
        QFETCH(QString, result);
        TestApp app;
        seenTips();
        app.putData("qrn/2.txt", chapter2());
        Stn::shwLng = "fa";
        openAt(2, 1);
        text()->setY(-10);
        tapOn(piece);
        // Longer than the 150 ms a reference waits, so a late jump would still be caught in the
        // "nothing" rows.
        TestApp::run(400);
        TestApp::run();
        if (result == "share") {
            QVERIFY(reader()->txtCpy->isVisible());
            QCOMPARE(at(), QString("2:1"));
        } else if (result == "nothing") {
            QCOMPARE(TestApp::curId(), QString("shw"));
            QVERIFY(!reader()->txtCpy->isVisible());
            QVERIFY(!reader()->bdy->wait->isVisible());
        } else if (result == "chpInt") {
            QCOMPARE(TestApp::curId(), QString("chpInt"));
            Mov::bck();
            TestApp::run();
            QCOMPARE(at(), QString("2:1"));
            QCOMPARE(text()->offset(), -10.0); // restored where the link was tapped
        } else {
            QCOMPARE(at(), result);
        }
    }

    void arabicWordsInEachInterface()
    {
        {
            TestApp app;
            seenTips();
            Stn::shwLng = "ar";
            openAt(2, 2);
            // The field starts with a line break, which mid(1) drops. List indices count from 0
            // but Ser::wrdNum from 1, so value(1) is word 2.
            const QStringList words = fieldText().mid(1).split(' ');
            tapOn(words.value(1)); // the second word of 2:2
            QCOMPARE(Ser::wrdNum, 2u);
            QVERIFY(reader()->wrdMnu->isVisible());
        }
        {
            // The word menu opens in the Persian interface only; here the same tap goes directly
            // to the serShwInt screen.
            TestApp app("en");
            seenTips();
            Stn::shwLng = "ar";
            openAt(2, 2);
            tapOn(fieldText().mid(1).split(' ').value(2));
            QCOMPARE(Ser::wrdNum, 3u);
            QCOMPARE(TestApp::curId(), QString("serShwInt"));
            Mov::bck();
            TestApp::run();
            QCOMPARE(TestApp::curId(), QString("shw"));
            QCOMPARE(at(), QString("2:2"));
        }
    }

    void bothPartsInArfa()
    {
        TestApp app;
        seenTips();
        app.putData("qrn/2.txt", chapter2());
        Stn::shwLng = "arfa";
        openAt(2, 1);
        tapOn(fieldText().mid(1).split(' ').value(0).trimmed()); // the first Arabic word
        QCOMPARE(Ser::wrdNum, 1u);
        QVERIFY(reader()->wrdMnu->isVisible());
        // The search starts at NewNewIdx so that the match lies in the translation, past the
        // Arabic text.
        tapOn("آزمایشی", text()->NewNewIdx);
        TestApp::run(600);
        QVERIFY(reader()->txtCpy->isVisible());
        tapOn("(7:71)");
        TestApp::run(150);
        TestApp::run();
        QCOMPARE(at(), QString("7:71"));
    }

    void maximisedTranslationIsRoutedAsTranslation()
    {
        TestApp app;
        seenTips();
        app.putData("qrn/2.txt", chapter2());
        Stn::shwLng = "fa";
        Stn::shwMax = true;
        openAt(2, 1);
        TestApp::run(200);
        // Cleared first, so that a tap wrongly taken as one on an Arabic word would show as a
        // non-zero number.
        Ser::wrdNum = 0;
        tapOn("آزمایشی");
        TestApp::run(600);
        QVERIFY(reader()->txtCpy->isVisible());
        QVERIFY(!reader()->wrdMnu->isVisible());
        QCOMPARE(Ser::wrdNum, 0u);
    }

    void doubleClickOnTheScreen()
    {
        TestApp app;
        seenTips();
        app.putData("qrn/2.txt", chapter2());
        Stn::shwLng = "fa";
        openAt(2, 1);
        // Unlike tapOn, this sends a real mouse event. Index 2 of "(7:71)" is the colon; its box
        // is mapped from the field to the scene and then to the viewport, which receives the
        // click.
        const int i = int(fieldText().indexOf("(7:71)")) + 2;
        const QRectF r = text()->tlfText->charBoundaries(i);
        const QPoint p = app.main->mapFromScene(text()->tlfText->mapToScene(r.center()));
        QTest::mouseDClick(app.main->viewport(), Qt::LeftButton, {}, p);
        TestApp::run(150);
        TestApp::run();
        QCOMPARE(at(), QString("7:71"));
    }

    void pinch()
    {
        TestApp app;
        seenTips();
        openAt(1, 1);
        shw::TxtBrd* b = reader()->bdy->txtBrd;
        b->onZoom(1.2);
        QCOMPARE(Stn::fntSiz, QString("S4"));
        QCOMPARE(reader()->ftr->bSiz->currentLabel(), QString("S4"));
        b->onZoom(1.2); // locked
        QCOMPARE(Stn::fntSiz, QString("S4"));
        TestApp::run(750);
        b->onZoom(1.0); // exactly 1: no step, but the lock holds again
        // The lock still holds 700 ms after the last accepted pinch and is gone at 750. The pinch
        // refused in between does not renew it, or the one 50 ms later would fail too.
        TestApp::run(700);
        b->onZoom(0.8);
        QCOMPARE(Stn::fntSiz, QString("S4"));
        TestApp::run(50);
        b->onZoom(0.8);
        QCOMPARE(Stn::fntSiz, QString("S3"));
        QCOMPARE(Stn::fntSizDgt, 50u);
        // From S3 the first two rounds reach S4 and S5; the other two must leave the size at S5.
        for (int i = 0; i < 4; ++i) {
            TestApp::run(750);
            b->onZoom(1.5);
        }
        QCOMPARE(Stn::fntSiz, QString("S5")); // stops at the end
        // The size button's ping-pong keeps its own direction: the next tap goes down.
        emit reader()->ftr->bSiz->down(QPointF());
        QCOMPARE(Stn::fntSiz, QString("S4"));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file, not
// in a header.
QTEST_MAIN(TstShwDblTap)
#include "tst_shw_dbltap.moc"
