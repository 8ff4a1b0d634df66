/*
 * Opens the root screen inside a running application and compares what it shows with the root
 * dictionary and the key-word table. openRoot() stores the root in Sel, moves forward and runs the
 * event loop so the screen can be built. Taps then go through press(), straight to the body or as
 * a real mouse click, and a further run lets the move they start finish. The results are read from
 * static state that the screens share in Sel and Ser, and from the history. After a move back the
 * screen is fetched again through root() rather than through an older pointer.
 */
#include "app/App.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "app/kit/Board.h"
#include "app/kit/Hdr.h"
#include "app/kit/LongText.h"
#include "app/rutShw/RutShw.h"
#include "app/rutShw/bdy/Bdy.h"
#include "app/rutShw/ftr/Ftr.h"
#include "app/wrdLst/WrdLst.h"
#include "app/wrdShw/WrdShw.h"
#include "ast/Dta.h"
#include "ast/Rut.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "ast/Stn.h"
#include "ast/Wrd.h"
#include "plat/TextField.h"
#include "TestApp.h"
#include <QtTest>

namespace {
// Raises the button's down signal directly, so neither its place on the window nor anything lying
// over it matters. The short run gives the press time to act; callers add a longer one for the
// move that follows.
void press(Clip* c)
{
    emit c->down(QPointF());
    TestApp::run(300);
}

rutShw::RutShw* root() { return rutShw::RutShw::current(); }

// The root must be stored before the move, because fwd() takes just the screen's id and the screen
// has to find its root in Sel. A caller that holds a pointer from an earlier visit has to replace
// it with the one returned here.
rutShw::RutShw* openRoot(const QString& rut)
{
    Sel::serTxtRut = rut;
    Mov::fwd("rutShw");
    TestApp::run(1200);
    return root();
}
}

// The root screen on the shipped root dictionary: its title, count and forms in alternating
// colours, the double tap on a form, Select, the key-word button and Back.
class TstRutShw : public QObject {
    Q_OBJECT
private slots:
    // An empty first form or a forms value of 0 means that the check is left out, not that the
    // root has none: the root with 180 forms names no first form, and the English row gives no
    // number of forms.
    void formsAndCount_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("rut");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("forms");
        QTest::newRow("one form") << "fa" << "ابب" << "1" << "وابا" << 1;
        QTest::newRow("god") << "fa" << "اله" << "2851" << "االه" << 31;
        QTest::newRow("most forms") << "fa" << "اتی" << "549" << QString() << 180;
        QTest::newRow("english") << "en" << "رحم" << "339" << "ارحام" << 0;
    }
    void formsAndCount()
    {
        QFETCH(QString, lng);
        QFETCH(QString, rut);
        QFETCH(QString, count);
        QFETCH(QString, first);
        QFETCH(int, forms);
        const bool fa = lng == "fa";
        TestApp app(lng);
        rutShw::RutShw* s = openRoot(rut);
        QVERIFY(s && s->isVisible());
        QCOMPARE(s->hdr->ttl->text(), rut);
        kit::Board* b = s->bdy->brdTotal;
        // The board swaps its two fields with the language. In Persian tlfText holds the count and
        // lbl the caption, in English it is the other way round, and the background is turned by
        // 180 degrees to match.
        QCOMPARE((fa ? b->tlfText : b->lbl)->text(), count);
        QCOMPARE((fa ? b->lbl : b->tlfText)->text(), QString(fa ? "تعداد تکرار" : "Repetitions"));
        QCOMPARE(b->brdBg->rotation(), fa ? 0.0 : 180.0);
        TextField* t = s->bdy->sharh->tlfText;
        // Apart from the closing line break the field holds the dictionary's text unchanged, so an
        // offset into one is an offset into the other. The colour checks below depend on this.
        QCOMPARE(t->text(), Rut::getWrds(rut) + "\n");
        QCOMPARE(t->direction(), Qt::RightToLeft);
        const QStringList w = Rut::getWrds(rut).split(' ', Qt::SkipEmptyParts);
        if (forms)
            QCOMPARE(w.size(), forms);
        if (!first.isEmpty())
            QCOMPARE(w.first(), first);
        // The forms alternate in colour, each whole form in one colour.
        int at = 0;
        // The offset at is that of a form's first letter, and each step adds the form's length and
        // one for the space. With forms of 3 and 4 letters the second begins at 4 and the third at
        // 9. Checking the first and the last letter of a form catches a colour range that is
        // shifted by one.
        for (int k = 0; k < w.size(); ++k) {
            const QColor want = k % 2 ? QColor(0x99, 0, 0) : QColor("#151515");
            QCOMPARE(t->formatAt(at).colour.value(), want);
            QCOMPARE(t->formatAt(at + int(w[k].size()) - 1).colour.value(), want);
            at += int(w[k].size()) + 1;
        }
        // The scrolled holder covers the whole text: the forms of the largest root run past the
        // window.
        const qreal held = s->bdy->sharh->textMc->boundingRect().height();
        // The holder has to reach 630 even with a single form. m22 is the field's vertical scale,
        // so the product below is the height of the text as drawn, not as laid out.
        QVERIFY(held >= 630);
        QVERIFY(held >= t->height() * t->transform().m22());
        if (forms == 180)
            QVERIFY(held > 630);
        // The key word's button only in Persian.
        QCOMPARE(s->ftr->bWrd->offered(), fa && Wrd::contains(rut) > 0);
    }

    void formAtTap_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("form");
        // "ق" is a one-letter form between two others.
        const QString t = "اب ق جدد هوو\n";
        Q_UNUSED(t);
        // The 13 characters are the first form at 0 and 1, a space at 2, the single letter at 3, a
        // space at 4, the middle form at 5 to 7, a space at 8, the last form at 9 to 11 and the
        // line break at 12. A tap on the break counts for the form before it; a space, -1 and 13
        // give an empty string.
        QTest::newRow("first form") << 1 << "اب";
        QTest::newRow("space") << 2 << QString();
        QTest::newRow("one letter") << 3 << "ق";
        QTest::newRow("middle form") << 6 << "جدد";
        QTest::newRow("last form") << 10 << "هوو";
        QTest::newRow("closing break") << 12 << "هوو";
        QTest::newRow("past the end") << 13 << QString();
        QTest::newRow("before the start") << -1 << QString();
    }
    void formAtTap()
    {
        QFETCH(int, at);
        QFETCH(QString, form);
        // formAt() is static and works on the text alone, so no application is started here.
        QCOMPARE(rutShw::Bdy::formAt("اب ق جدد هوو\n", at), form);
        QCOMPARE(rutShw::Bdy::formAt("ق\n", 0), QString("ق"));
    }

    void doubleTapSearchesForm()
    {
        TestApp app;
        rutShw::RutShw* s = openRoot("اله");
        QVERIFY(s);
        // Both start at values other than the 1 and 0 expected after the double tap, so the later
        // checks prove that it resets them.
        Sel::serPgeRut = 4;
        Sel::serSel = 3;
        const QString text = s->bdy->sharh->tlfText->text();
        // The spaces on both sides find the whole form and not the same letters inside a longer
        // one. The match begins at the space, so adding 1 gives the first letter; without a match
        // the sum is 0 and the next check fails. Then at - 1 is a space and at + 2 a letter inside
        // the form.
        const int at = int(text.indexOf(" الله ")) + 1;
        QVERIFY(at > 0);
        // On a space nothing happens.
        s->bdy->dblTapAt(at - 1);
        TestApp::run(100);
        QCOMPARE(TestApp::curId(), QString("rutShw"));
        s->bdy->dblTapAt(at + 2);
        QCOMPARE(Ser::wrdTxtRut, QString("الله"));
        QCOMPARE(Sel::serPgeRut, 1u);
        QCOMPARE(Sel::serSel, 0u);
        TestApp::run(1200);
        QCOMPARE(TestApp::history(), QStringList({"hme", "rutShw", "serShwRut"}));
        Mov::bck();
        TestApp::run(1200);
        QCOMPARE(TestApp::curId(), QString("rutShw"));
        QCOMPARE(root()->hdr->ttl->text(), QString("اله"));
        // The single form of a root, and Select with every form.
        s = openRoot("ابب");
        s->bdy->dblTapAt(1);
        QCOMPARE(Ser::wrdTxtRut, QString("وابا"));
        TestApp::run(1200);
        Mov::bck();
        TestApp::run(1200);
        // The double tap before left its form in Ser::wrdTxtRut, which outlives the screen. Select
        // has to empty it, or the search would still be held to that one form.
        press(root()->ftr->bSel);
        QCOMPARE(Ser::wrdTxtRut, QString());
        TestApp::run(1200);
        QCOMPARE(TestApp::curId(), QString("serShwRut"));
    }

    // A real double click on the window, through the scroll area, on the second form.
    void doubleClickOnWindow()
    {
        TestApp app;
        rutShw::RutShw* s = openRoot("اله");
        TextField* t = s->bdy->sharh->tlfText;
        // The first space ends the first form, so one further is the second form's first letter
        // and two further its second letter. The click therefore lands inside the form and not at
        // its edge.
        const int at = int(t->text().indexOf(' ')) + 2;
        const QPointF inField = t->charBoundaries(at).center();
        // The mouse event takes pixels of the viewport, so the point goes from the field to the
        // scene and from there to the window.
        const QPoint p = app.main->mapFromScene(t->mapToScene(inField));
        QTest::mouseDClick(app.main->viewport(), Qt::LeftButton, {}, p);
        QCOMPARE(Ser::wrdTxtRut, Rut::getWrds("اله").split(" ").value(1));
        TestApp::run(1200);
        QCOMPARE(TestApp::curId(), QString("serShwRut"));
    }

    void keyWordButton()
    {
        TestApp app;
        // No key word: hidden, and the earlier choice stays.
        Sel::wrdNum = 7;
        rutShw::RutShw* s = openRoot("ابب");
        // offered() can be asked at once, while isVisible() is checked after a run that gives the
        // button time to settle.
        QVERIFY(!s->ftr->bWrd->offered());
        TestApp::run(1500);
        QVERIFY(!s->ftr->bWrd->isVisible());
        QCOMPARE(Sel::wrdNum, 7u);
        // The first key word of the file, in a run that never opened the list.
        s = openRoot("اله");
        QVERIFY(s->ftr->bWrd->offered());
        QCOMPARE(Sel::wrdNum, 1u);
        TestApp::run(1500);
        QVERIFY(s->ftr->bWrd->isVisible());
        press(s->ftr->bWrd);
        TestApp::run(1200);
        QCOMPARE(TestApp::curId(), QString("wrdShw"));
        QCOMPARE(Sel::wrdNme, QString("اله"));
        Mov::bck();
        TestApp::run(1200);
        QCOMPARE(TestApp::curId(), QString("rutShw"));
        // After the list sorted the table the same root finds its new place, and the key-word
        // screen shows the same word.
        Mov::fwd("wrdLst");
        TestApp::run(1200);
        s = openRoot("اله");
        // Opening the list changed the table's order, so the earlier number 1 no longer leads to
        // this root. The row at the new number must give the same word back.
        const unsigned n = Sel::wrdNum;
        QVERIFY(n > 1);
        QCOMPARE(Wrd::flds(int(n)).value(0), QString("اله"));
        press(s->ftr->bWrd);
        TestApp::run(1200);
        QCOMPARE(Sel::wrdNme, QString("اله"));
    }

    void backHomeAndHelp()
    {
        TestApp app;
        Mov::fwd("serWrd");
        TestApp::run(1200);
        rutShw::RutShw* s = openRoot("رحم");
        press(s->hdr->bHlp);
        TestApp::run(1200);
        QCOMPARE(TestApp::history(), QStringList({"hme", "serWrd", "rutShw", "hlp"}));
        Mov::bck();
        TestApp::run(1200);
        QCOMPARE(root()->hdr->ttl->text(), QString("رحم"));
        TestApp::cur()->hardBck();
        TestApp::run(300);
        TestApp::run(1200);
        QCOMPARE(TestApp::history(), QStringList({"hme", "serWrd"}));
        s = openRoot("رحم");
        press(s->ftr->bHme);
        TestApp::run(1200);
        QCOMPARE(TestApp::history(), QStringList({"hme"}));
    }

    void verticalScale_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        // The factor is the window's width stretch divided by its height stretch, measured against
        // 600x1000. For 540x960 that is 0.9 / 0.96 = 0.9375, for 768x1024 it is 1.28 / 1.024 =
        // 1.25.
        QTest::addColumn<double>("scale");
        QTest::newRow("600x1000") << 600 << 1000 << 1.0;
        QTest::newRow("540x960") << 540 << 960 << 0.9375;
        QTest::newRow("768x1024") << 768 << 1024 << 1.25;
    }
    void verticalScale()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(double, scale);
        TestApp app;
        // The size is set by hand, without resizing the window, and before the screen is opened,
        // so the text is built for it. Both values are static and are put back at the end for the
        // tests that follow.
        const int w0 = Main::w, h0 = Main::h;
        Main::w = w;
        Main::h = h;
        rutShw::RutShw* s = openRoot("ابب");
        // The application's own vertical scale also acts on the text, so the expected factor is
        // divided by it.
        const qreal sy = App::i->scaleY();
        QCOMPARE(kit::LongText::vScale(), scale / sy);
        QCOMPARE(s->bdy->sharh->tlfText->transform().m22(), scale / sy);
        Main::w = w0;
        Main::h = h0;
    }
};

QTEST_MAIN(TstRutShw)
#include "tst_rutshw.moc"
