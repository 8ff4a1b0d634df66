/*
 * Drives the search result screens through QtTest and compares what they show with values worked
 * out from the verse tables. Cases that open a screen first create a TestApp, then use openArabic
 * or openTranslation to place a query in Sel, reset Ser and move to the screen. After that they
 * act through touch, press or direct signals and read back the rows, title and Sel fields. The
 * mark calculations are also called statically on small made-up strings, with no app at all.
 * Queries, page numbers and selection live in static state, so each opening sets its query and
 * resets the results before the screen is built.
 */
#include "app/Btn.h"
#include "app/Mov.h"
#include "app/kit/PagedList.h"
#include "app/kit/SerFrm.h"
#include "app/kit/SerRow.h"
#include "app/kit/SerTrn.h"
#include "app/serShw/SerShw.h"
#include "ast/Bck.h"
#include "ast/Dta.h"
#include "ast/Qrn.h"
#include "ast/Rut.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "SerFrmProbe.h"
#include "TestApp.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

using Ranges = QList<QPair<int, int>>;
// Lets QtTest carry the alias in a data table column, which addColumn and QFETCH do through the Qt
// meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Ranges)

namespace {
using namespace serfrmprobe;

// Where the middle of [a, b) of a row's label lies in the row's 590-unit view.
qreal middleInView(int r, int a, int b)
{
    TextField* t = row(r)->tlfText;
    // b is exclusive, so the last character is b - 1, and the range must hold at least one
    // character. Uniting the first and last boxes gives the same extent whether the text runs left
    // to right or right to left.
    const QRectF m = t->charBoundaries(a).united(t->charBoundaries(b - 1));
    return t->mapToItem(row(r)->view, m.center()).x();
}

void openArabic(const QString& query)
{
    // Back leaves a result screen for the last entry here, so the tests that press it expect
    // serWrd.
    Bck::setHistory({"hme", "serWrd"});
    Sel::serTxt = query;
    // The query and the cleared results must be in place before the move, because the screen
    // searches with them when it opens. The run afterwards lets the screen change finish before
    // the caller checks anything.
    Ser::reset();
    Mov::fwd("serShw");
    TestApp::run(1500);
}

void openTranslation(const QString& id, const QString& query)
{
    Bck::setHistory({"hme", "serWrd"});
    if (id == "serShwEn") {
        Sel::serTxtEn = query;
        Ser::resetEn();
    } else {
        // Any id other than serShwEn lands here, so the caller must pass serShwFa for the Persian
        // screen.
        Sel::serTxtFa = query;
        Ser::resetFa();
    }
    Mov::fwd(id);
    TestApp::run(1500);
}
}

// The search results: the Arabic screen's batches, word highlighting, centring, root and copy;
// the translation screens' substring highlighting; the frame's paging, titles, selection,
// Select into the reader and Back.
class TstSerResults : public QObject {
    Q_OBJECT
private slots:
    void arabicRowsHighlightWholeWordsAndCentre()
    {
        TestApp app;
        // The spaces around the query are deliberate: both the stored text and the single search
        // term must come out without them.
        openArabic(" الرحمن ");
        QCOMPARE(TestApp::curId(), QString("serShw"));
        QCOMPARE(Sel::serTxt, QString("الرحمن"));
        QCOMPARE(Sel::serWrd, QStringList{"الرحمن"});
        QCOMPARE(Sel::serRes.size(), 10);
        QCOMPARE(shownRows(), 10);
        QCOMPARE(title(), QString("نتایج (آیات 1 تا 10)"));
        // 1:1, the third word green, its letters and marks alone, centred in the view.
        const QString ful = Dta::qrnFul.value(1);
        const QString lbl = row(1)->tlfText->text();
        QCOMPARE(lbl, "[1:1] " + ful + " " + kit::SerFrm::TAIL);
        // Sections count from 0, so 2 is the third word. The search includes the space before the
        // word, which ties the hit to a word start, and the + 1 steps over that space.
        const int a = int(lbl.indexOf(" " + ful.section(' ', 2, 2))) + 1;
        const int b = a + int(ful.section(' ', 2, 2).size());
        QCOMPARE(greenRuns(1), (Ranges{{a, b}}));
        // The view is 590 units wide, so its middle is 295. Less than one unit of rounding is
        // accepted.
        QVERIFY(qAbs(middleInView(1, a, b) - 295) < 1);
        // The chapter and verse in their own colour.
        QCOMPARE(row(1)->tlfText->formatAt(1).colour, QColor(0x00FFFF));
        // Character 0 is the opening bracket, which keeps a colour different from the digit after
        // it.
        QCOMPARE(row(1)->tlfText->formatAt(0).colour, QColor(0xFFF5C1));
        QVERIFY(!frm()->bSel->isVisible());
    }

    // QtTest pairs this with wordMarksTable by the _data suffix and runs the test once per row.
    void wordMarksTable_data()
    {
        QTest::addColumn<QString>("ser");
        QTest::addColumn<QString>("ful");
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<Ranges>("ranges");
        // Expected start of the range to be centred, or -1 when nothing matched. It is the first
        // range of the first term that hits, not the leftmost one: with cde before xy it is 9,
        // although xy starts at 6.
        QTest::addColumn<int>("a");
        // Labels here have a prefix of 6 characters.
        QTest::newRow("word once per term") << " abab cd ab " << "ABAB CD AB " << QStringList{"ab"}
                                            << Ranges{{6, 10}, {14, 16}} << 6;
        QTest::newRow("two terms, centred on the longer") << " xy cde xy " << "XY CDE XY " << QStringList{"cde", "xy"}
                                                          << Ranges{{9, 12}, {6, 8}, {13, 15}} << 9;
        QTest::newRow("leading boundary: the word after it") << " ab cab " << "AB CAB " << QStringList{" ca"}
                                                             << Ranges{{9, 12}} << 9;
        QTest::newRow("spanning term colours its first word") << " ab cd ef " << "AB CD EF " << QStringList{"b c"}
                                                              << Ranges{{6, 8}} << 6;
        QTest::newRow("no hit") << " ab " << "AB " << QStringList{"zz"} << Ranges{} << -1;
    }
    // Matching is done on ser, but the ranges cover words of ful shifted by the prefix. In the
    // first row ABAB fills 0 to 4, giving 6 to 10, and the last AB fills 8 to 10, giving 14 to 16.
    void wordMarksTable()
    {
        QFETCH(QString, ser);
        QFETCH(QString, ful);
        QFETCH(QStringList, terms);
        QFETCH(Ranges, ranges);
        QFETCH(int, a);
        const auto m = serShw::SerShw::wordMarks(ser, ful, 6, terms);
        QCOMPARE(m.ranges, ranges);
        QCOMPARE(m.a, a);
    }

    void wordMarksStopAt101Words()
    {
        // ser opens with a space and ful does not, as in the table above, so the words of both
        // strings correspond one to one.
        QString ser = " ", ful;
        for (int i = 0; i < 120; ++i) {
            ser += "ab ";
            ful += "AB ";
        }
        const auto m = serShw::SerShw::wordMarks(ser, ful, 6, {"ab", "b"});
        QCOMPARE(m.ranges.size(), 101);
        // Words are three characters apart with their space, so the 101st, index 100, starts at 6
        // + 300 = 306 and ends at 308. The second term also occurs in each word, yet adds no
        // range.
        QCOMPARE(m.ranges.last(), (QPair<int, int>{6 + 100 * 3, 6 + 100 * 3 + 2}));
    }

    void substringMarksTable_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<Ranges>("ranges");
        QTest::addColumn<int>("a");
        // The prefix with its two spaces takes 7 characters. The first hit is 7 to 9 and the
        // search goes on at 10, one past its end, so the hit starting at 9 is passed over.
        QTest::newRow("abab: the touching second stays plain") << "[1:1]  abab" << QStringList{"ab"}
                                                               << Ranges{{7, 9}} << 7;
        QTest::newRow("inside longer words") << "[1:2]  god gods" << QStringList{"god"}
                                             << Ranges{{7, 10}, {11, 14}} << 7;
        QTest::newRow("two terms, the longest centred") << "[1:3]  god merciful" << QStringList{"merciful", "god"}
                                                        << Ranges{{11, 19}, {7, 10}} << 11;
        // The term's space is matched by the second space after the bracket, at index 6, so the
        // range begins inside the prefix.
        QTest::newRow("a leading space meets the prefix") << "[1:4]  in it in" << QStringList{" in"}
                                                          << Ranges{{6, 9}, {12, 15}} << 6;
    }
    void substringMarksTable()
    {
        QFETCH(QString, label);
        QFETCH(QStringList, terms);
        QFETCH(Ranges, ranges);
        QFETCH(int, a);
        const auto m = kit::SerTrn::substringMarks(label, terms);
        QCOMPARE(m.ranges, ranges);
        QCOMPARE(m.a, a);
    }

    void arabicSelectRootCopyAndReader()
    {
        TestApp app;
        openArabic("الرحمن");
        touch(1);
        QCOMPARE(Sel::serSel, 1u);
        QCOMPARE(Sel::chpNum, 1u);
        QCOMPARE(Sel::verNum, 1u);
        QCOMPARE(Sel::serTxtRut, QString("رحم"));
        QVERIFY(Rut::contains("رحم"));
        QVERIFY(frm()->bSel->isVisible());
        QVERIFY(frm()->bRut->isVisible());
        QCOMPARE(title(), Qrn::title(1, 1));
        QVERIFY(title().endsWith(":1"));
        // A touch on the selected row changes nothing.
        touch(1);
        QCOMPARE(Sel::serSel, 1u);
        // A double tap on row 3 selects and copies the reference and the vowelled verse.
        const unsigned v3 = Sel::serRes.value(2).toUInt() - 1;
        touch(3);
        emit row(3)->dblTap(QPointF());
        TestApp::run();
        const QString expect = QString("[%1:%2] ").arg(Ser::getChpNum(v3)).arg(Ser::getVerNum(v3)) + Dta::qrnFul.value(int(v3));
        QCOMPARE(QGuiApplication::clipboard()->text(), expect);
        QCOMPARE(title(), QString("متن کپی شد!"));
        QCOMPARE(Sel::serSel, 3u);
        // Select opens the reader at the row's verse; Back there brings the same page back.
        press(frm()->bSel);
        QCOMPARE(TestApp::curId(), QString("shw"));
        QCOMPARE(Sel::chpNum, Ser::getChpNum(v3));
        QCOMPARE(Sel::verNum, Ser::getVerNum(v3));
        // Goes back through Mov directly, so the return does not depend on the reader's own
        // button.
        Mov::bck();
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("serShw"));
        QCOMPARE(Sel::serSel, 3u);
        QVERIFY(row(3)->isSelected());
        QCOMPARE(Sel::serRes.size(), 20); // a further batch at the return
        // Back leads to the entry screen.
        press(frm()->bBck);
        QCOMPARE(TestApp::curId(), QString("serWrd"));
    }

    void arabicPagingAcrossAMultipleOfTen()
    {
        TestApp app;
        openArabic("طیبات");
        QCOMPARE(Sel::serRes.size(), 10);
        QVERIFY(frm()->list->bNxt->isVisible());
        QVERIFY(!frm()->list->bPrv->isVisible());
        // Makes a selection first, so that the 0 checked after Next shows that paging clears it.
        touch(2);
        press(frm()->list->bNxt);
        QCOMPARE(Sel::serPge, 2u);
        QCOMPARE(Sel::serSel, 0u);
        QCOMPARE(Sel::serRes.size(), 20);
        QCOMPARE(shownRows(), 10);
        QCOMPARE(title(), QString("نتایج (آیات 11 تا 20)"));
        // Next stays on a full page even when nothing follows. This query has exactly 20 hits, so
        // only the empty third page reveals the end and hides the button.
        QVERIFY(frm()->list->bNxt->isVisible());
        press(frm()->list->bNxt);
        QCOMPARE(Sel::serPge, 3u);
        QCOMPARE(shownRows(), 0);
        QCOMPARE(title(), QString("آیه دیگری یافت نشد."));
        QVERIFY(!frm()->list->bNxt->isVisible());
        QVERIFY(frm()->list->bPrv->isVisible());
        // A second press while the first is under way does nothing.
        emit frm()->list->bPrv->down(QPointF());
        emit frm()->bHme->down(QPointF());
        emit frm()->list->bPrv->down(QPointF());
        TestApp::run(1500);
        QCOMPARE(Sel::serPge, 2u);
        QCOMPARE(TestApp::curId(), QString("serShw"));
        QCOMPARE(shownRows(), 10);
        // Rows of a page shown by Prev take touches again.
        touch(10);
        // The selection counts rows within the page: the last row of page 2 is 10, not 20.
        QCOMPARE(Sel::serSel, 10u);
    }

    void arabicNothingFoundShowsTheNote()
    {
        TestApp app;
        openArabic("ززززز");
        QCOMPARE(shownRows(), 0);
        QCOMPARE(title(), QString("هیچ آیه ای یافت نشد."));
        // The note is a member of the Arabic screen's own type, so the general frame pointer has
        // to be narrowed to reach it.
        auto* s = dynamic_cast<serShw::SerShw*>(frm());
        QVERIFY(s->tlfHlp->isVisible());
        QVERIFY(s->tlfHlp->text().startsWith("توجه:"));
        QVERIFY(!frm()->list->bNxt->isVisible());
        QVERIFY(!frm()->bSel->isVisible());
    }

    void queriesOfOneAndManyLettersAndArabicForms_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("query");
        // A negative value means at least one hit, with the exact number taken from the table;
        // zero or more is an exact count.
        QTest::addColumn<int>("hits");
        QTest::newRow("one Persian letter") << "serShwFa" << "ژ" << -1;
        QTest::newRow("Persian with Arabic kaf and ya") << "serShwFa" << "كتاب" << -2;
        QTest::newRow("25 letters, no hit") << "serShwFa" << "ببببببببببببببببببببببببب" << 0;
    }
    void queriesOfOneAndManyLettersAndArabicForms()
    {
        QFETCH(QString, id);
        QFETCH(QString, query);
        QFETCH(int, hits);
        TestApp app;
        openTranslation(id, query);
        // Maps U+064A and U+0643 to U+06CC and U+06A9, the forms the expected count looks for in
        // the table, so a query typed with the Arabic letters must find the Persian spelling.
        QString persian = query;
        persian.replace(QChar(0x064A), QChar(0x06CC)).replace(QChar(0x0643), QChar(0x06A9));
        int expect = 0;
        // Counts verses, not occurrences: a verse containing the query twice adds one. This table
        // is indexed from 0, unlike Dta::qrnFul, where verse 1:1 is at 1.
        for (int v = 0; v < 6236; ++v)
            expect += Dta::qrnFaRaw.value(v).contains(persian) ? 1 : 0;
        if (hits < 0)
            QVERIFY(expect > 0);
        else
            QCOMPARE(expect, hits);
        QCOMPARE(Ser::resFaVerIds.size(), expect);
        QCOMPARE(shownRows(), std::min(10, expect));
        // Every occurrence in the first row is green, the first one centred.
        if (expect > 0) {
            const QString lbl = row(1)->tlfText->text();
            Ranges want;
            // Steps one past the end of each hit, the same rule substringMarks follows, so an
            // occurrence touching the previous one is not expected to be green.
            for (qsizetype q = lbl.indexOf(persian); q >= 0; q = lbl.indexOf(persian, q + persian.size() + 1))
                want << QPair<int, int>{int(q), int(q + persian.size())};
            QVERIFY(!want.isEmpty());
            for (const auto& r : want)
                for (int i = r.first; i < r.second; ++i)
                    QVERIFY(green(1, i));
            QVERIFY(qAbs(middleInView(1, want[0].first, want[0].second) - 295) < 1);
        }
    }

    void englishResultsPageAndOpenTheTranslation()
    {
        TestApp app("en");
        openTranslation("serShwEn", "covenant");
        // The translation search has all its hits after opening, while the Arabic list grows by
        // ten as pages are shown.
        QCOMPARE(Ser::resEnVerIds.size(), 20);
        QCOMPARE(title(), QString("Res. (Verses 1 To 10)"));
        const unsigned v1 = Ser::resEnVerIds.value(0);
        const QString lbl = row(1)->tlfText->text();
        QVERIFY(lbl.startsWith(QString("[%1:%2]  ").arg(Ser::getChpNum(v1)).arg(Ser::getVerNum(v1))));
        const int a = int(lbl.indexOf("covenant"));
        QCOMPARE(greenRuns(1).value(0), (QPair<int, int>{a, a + 8}));
        QVERIFY(qAbs(middleInView(1, a, a + 8) - 295) < 1);
        press(frm()->list->bNxt);
        press(frm()->list->bNxt);
        QCOMPARE(Sel::serPgeEn, 3u);
        QCOMPARE(title(), QString("No more verses."));
        press(frm()->list->bPrv);
        touch(4);
        // Page 2 starts at index 10, so its fourth row is 10 + 4 - 1 = 13.
        const unsigned v = Ser::resEnVerIds.value(13);
        // Set to another value beforehand, so the check for fa proves that Select changed it. The
        // English results expect fa as well.
        Stn::shwLng = "ar";
        press(frm()->bSel);
        QCOMPARE(TestApp::curId(), QString("shw"));
        QCOMPARE(Stn::shwLng, QString("fa"));
        QCOMPARE(Sel::chpNum, Ser::getChpNum(v));
        QCOMPARE(Sel::verNum, Ser::getVerNum(v));
        // Back to the results: the same page with the same row marked.
        Mov::bck();
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("serShwEn"));
        QCOMPARE(Sel::serPgeEn, 2u);
        QVERIFY(row(4)->isSelected());
        press(frm()->bHme);
        QCOMPARE(TestApp::curId(), QString("hme"));
    }

    void unreadableTableShowsAnEmptyList()
    {
        TestApp app;
        // Replaced before the screen opens, so the search meets the unreadable table. The frame
        // then sets failed, yet still appears with the usual nothing-found title and answers Back.
        app.putData("qrnFaRaw.txt", "");
        openTranslation("serShwFa", "موسی");
        QCOMPARE(TestApp::curId(), QString("serShwFa"));
        QVERIFY(frm()->isVisible());
        QVERIFY(frm()->failed);
        QCOMPARE(shownRows(), 0);
        QCOMPARE(title(), QString("هیچ آیه ای یافت نشد."));
        press(frm()->bBck);
        QCOMPARE(TestApp::curId(), QString("serWrd"));
    }
};

// Supplies main. The test class has Q_OBJECT inside a .cpp file, so the moc output must be
// included after the class definition.
QTEST_MAIN(TstSerResults)
#include "tst_ser_results.moc"
