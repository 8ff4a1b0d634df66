#include "app/Btn.h"
#include "app/Mov.h"
#include "app/kit/PagedList.h"
#include "app/kit/SerFrm.h"
#include "app/kit/SerRow.h"
#include "app/rutShw/RutShw.h"
#include "app/rutShw/bdy/Bdy.h"
#include "app/rutShw/ftr/Ftr.h"
#include "app/kit/LongText.h"
#include "app/serShwInt/SerShwInt.h"
#include "app/serShwRut/SerShwRut.h"
#include "app/shw/Shw.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/bdy/txtBrd/TxtBrd.h"
#include "app/shw/bdy/txtBrd/textMc/TextMc.h"
#include "ast/Bck.h"
#include "ast/Dta.h"
#include "ast/Hlp.h"
#include "ast/Rut.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "ast/Stn.h"
#include "app/_screenHlp/ScreenHlp.h"
#include "plat/TextField.h"
#include "SerFrmProbe.h"
#include "TestApp.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

using Ranges = QList<QPair<int, int>>;
Q_DECLARE_METATYPE(Ranges)

namespace {
using namespace serfrmprobe;

QString at() { return QString("%1:%2").arg(Sel::chpNum).arg(Sel::verNum); }
QString greenText(int r)
{
    const Ranges g = greenRuns(r);
    if (g.size() != 1)
        return QStringLiteral("<%1 runs>").arg(g.size());
    return row(r)->tlfText->text().mid(g[0].first, g[0].second - g[0].first);
}
QString ref(unsigned id) { return QString("[%1:%2]").arg(Ser::getChpNum(id)).arg(Ser::getVerNum(id)); }

void seenTips()
{
    for (const QString& l : ScreenHlp::labels())
        Hlp::add(l);
}

void openReader(unsigned c, unsigned v)
{
    seenTips();
    Stn::shwLng = "ar";
    Sel::chpNum = c;
    Sel::verNum = v;
    Mov::fwd("shw");
    TestApp::run(1500);
}

// The smart search for word w of the verse on show, as the word menu starts it.
void openSmart(unsigned w)
{
    Ser::wrdNum = w;
    Ser::resetInt();
    Mov::fwd("serShwInt");
    TestApp::run(1500);
}

// The word of the vowelled line that row r of the smart list should show in green.
QString smartWord(int index)
{
    const unsigned v = Ser::resVerIds.value(index);
    const int q = Ser::resVerIdsIdx.value(index);
    const int k = int(Dta::qrnRutAry.value(int(v)).left(q).count(' '));
    return Dta::qrnFul.value(int(v)).split(' ').value(k);
}
}

// The smart-search and root-form results on the shipped data: the one green word of each row,
// paging, copy, Root, Select into the reader, the return points and the history on Back, and
// the roads in from the reader and the root screen.
class TstSerSmartScreens : public QObject {
    Q_OBJECT
private slots:
    void smartMarks_data()
    {
        QTest::addColumn<QString>("ful");
        QTest::addColumn<int>("k");
        QTest::addColumn<Ranges>("ranges");
        // Prefix of 7 characters.
        QTest::newRow("first word alone") << "AB CDE F" << 1 << Ranges{{7, 9}};
        QTest::newRow("middle word without its spaces") << "AB CDE F" << 2 << Ranges{{10, 13}};
        QTest::newRow("last word to the end") << "AB CDE F" << 3 << Ranges{{14, 15}};
        QTest::newRow("no such word") << "AB CDE F" << 4 << Ranges{};
        QTest::newRow("no word 0") << "AB CDE F" << 0 << Ranges{};
    }
    void smartMarks()
    {
        QFETCH(QString, ful);
        QFETCH(int, k);
        QFETCH(Ranges, ranges);
        const auto m = serShwInt::SerShwInt::wordMarks(ful, 7, k);
        QCOMPARE(m.ranges, ranges);
        QCOMPARE(m.a, ranges.isEmpty() ? -1 : ranges[0].first);
    }

    void rootFormMarks_data()
    {
        QTest::addColumn<QString>("ser");
        QTest::addColumn<QString>("term");
        QTest::addColumn<Ranges>("ranges");
        // Search line, vowelled row text with its space; prefix of 7.
        QTest::newRow("first word from the start") << " ab cd ab " << " ab " << Ranges{{7, 9}};
        QTest::newRow("first occurrence only, the word alone") << " cd ab ab " << " ab " << Ranges{{10, 12}};
        QTest::newRow("part of a longer word is no match") << " xab abx " << " ab " << Ranges{};
    }
    void rootFormMarks()
    {
        QFETCH(QString, ser);
        QFETCH(QString, term);
        QFETCH(Ranges, ranges);
        QString ful = ser.mid(1).toUpper();
        QCOMPARE(serShwRut::SerShwRut::wordMarks(ser, ful, 7, term).ranges, ranges);
    }

    // Each row's green word is the word of the list's root position, alone; Next turns the
    // page without a new search; a double tap copies the reference and the whole verse.
    void smartRowsOnRealVerses_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<unsigned>("chp");
        QTest::addColumn<unsigned>("ver");
        QTest::addColumn<unsigned>("w");
        QTest::newRow("fa, 2:2 word 2") << "fa" << 2u << 2u << 2u;
        QTest::newRow("en, 1:1 last word") << "en" << 1u << 1u << 4u;
        QTest::newRow("fa, 2:255 first word") << "fa" << 2u << 255u << 1u;
    }
    void smartRowsOnRealVerses()
    {
        QFETCH(QString, lng);
        QFETCH(unsigned, chp);
        QFETCH(unsigned, ver);
        QFETCH(unsigned, w);
        TestApp app(lng);
        openReader(chp, ver);
        openSmart(w);
        QCOMPARE(TestApp::curId(), QString("serShwInt"));
        const int n = int(Ser::resVerIds.size());
        QVERIFY(n > 10);
        QVERIFY(Ser::resVerIds.contains(Ser::getVerID(chp, ver)));
        QCOMPARE(shownRows(), 10);
        QCOMPARE(title(), lng == "fa" ? QString("نتایج (آیات 1 تا 10)") : QString("Res. (Verses 1 To 10)"));
        for (int page = 1; page <= 2; ++page) {
            for (int r = 1; r <= 10; ++r) {
                const int i = (page - 1) * 10 + r - 1;
                const unsigned v = Ser::resVerIds.value(i);
                QCOMPARE(row(r)->tlfText->text(), ref(v) + "  " + Dta::qrnFul.value(int(v)) + kit::SerFrm::TAIL);
                QCOMPARE(greenText(r), smartWord(i));
                // The word carries the tapped root.
                const int q = Ser::resVerIdsIdx.value(i);
                const QString rutLine = Dta::qrnRutAry.value(int(v));
                QVERIFY(rutLine.split(' ').value(rutLine.left(q).count(' ')).contains(Ser::serWrdRut));
            }
            if (page == 1) {
                press(frm()->list->bNxt);
                QCOMPARE(Sel::serPgeInt, 2u);
                QCOMPARE(int(Ser::resVerIds.size()), n);
            }
        }
        // Copy: the reference, two spaces and the verse, to its last letter.
        emit row(1)->dblTap(QPointF());
        TestApp::run(100);
        const unsigned v = Ser::resVerIds.value(10);
        QCOMPARE(QGuiApplication::clipboard()->text(), ref(v) + "  " + Dta::qrnFul.value(int(v)));
        QCOMPARE(title(), lng == "fa" ? QString("متن کپی شد!") : QString("Copied to Clipbrd!"));
        // Root shows in the Persian interface only.
        QCOMPARE(frm()->bRut->isVisible(), lng == "fa" && Rut::contains(Ser::serWrdRut));
    }

    // Select, the reader's Back to the same page and row, then the smart Back to the verse
    // last opened; the Arabic results are gone from the history.
    void smartBackRestoresTheVerseAndDropsArabicResults()
    {
        TestApp app;
        Bck::setHistory({"hme", "serWrd", "serShw"});
        openReader(2, 2);
        openSmart(2);
        QCOMPARE(TestApp::history(), QStringList({"hme", "serWrd", "serShw", "shw", "serShwInt"}));
        // A row touched, then Back: the verse tapped in, not the row's.
        touch(3);
        const unsigned v3 = Ser::resVerIds.value(2);
        QCOMPARE(at(), QString("%1:%2").arg(Ser::getChpNum(v3)).arg(Ser::getVerNum(v3)));
        press(frm()->bBck);
        QCOMPARE(TestApp::curId(), QString("shw"));
        QCOMPARE(at(), QString("2:2"));
        QCOMPARE(TestApp::history(), QStringList({"hme", "serWrd", "shw"}));

        // Again, page 2, row 4, Select; the reader's Back shows the same page and row.
        const QList<unsigned> list = (openSmart(2), Ser::resVerIds);
        press(frm()->list->bNxt);
        touch(4);
        press(frm()->bSel);
        QCOMPARE(TestApp::curId(), QString("shw"));
        const unsigned v = list.value(13);
        const QString sel = QString("%1:%2").arg(Ser::getChpNum(v)).arg(Ser::getVerNum(v));
        QCOMPARE(at(), sel);
        Mov::bck();
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("serShwInt"));
        QCOMPARE(Ser::resVerIds, list);
        QCOMPARE(Sel::serPgeInt, 2u);
        QCOMPARE(Sel::serSel, 4u);
        QVERIFY(frm()->bSel->isVisible());
        // The return point was recorded anew: the verse last opened.
        press(frm()->bBck);
        QCOMPARE(TestApp::curId(), QString("shw"));
        QCOMPARE(at(), sel);
        QCOMPARE(TestApp::history(), QStringList({"hme", "serWrd", "shw"}));
    }

    // In the English interface a double tap on an Arabic word opens the smart results for it.
    void englishDoubleTapOpensTheSmartResults()
    {
        TestApp app("en");
        openReader(2, 2);
        auto* r = dynamic_cast<shw::Shw*>(TestApp::cur());
        QVERIFY(r);
        TextField* t = r->bdy->txtBrd->textMc->tlfText;
        const QString word = t->text().mid(1).split(' ').value(2);
        const int i = int(t->text().indexOf(word));
        r->bdy->txtBrd->textMc->selectWrd(i + int(word.size()) / 2);
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("serShwInt"));
        QCOMPARE(Ser::wrdNum, 3u);
        QVERIFY(Ser::resVerIds.contains(9u));
        QCOMPARE(greenText(1), smartWord(0));
        QVERIFY(!frm()->bRut->isVisible());
    }

    // Root-form rows: one form, any of the forms; the first matching word in green; Arabic-only
    // reader; copy; Back restores the verse of the build.
    void rootFormRows_data()
    {
        QTest::addColumn<QString>("rut");
        QTest::addColumn<QString>("form"); // "" for all forms
        QTest::newRow("one form, god") << "اله" << "الله";
        QTest::newRow("all forms of a single-form root") << "ابب" << "";
        QTest::newRow("all forms of mercy") << "رحم" << "";
    }
    void rootFormRows()
    {
        QFETCH(QString, rut);
        QFETCH(QString, form);
        TestApp app;
        Stn::shwLng = "fa";
        Sel::chpNum = 3;
        Sel::verNum = 7;
        Sel::serTxtRut = rut;
        Mov::fwd("rutShw");
        TestApp::run(1200);
        Ser::wrdTxtRut = form;
        Ser::resetRut();
        Mov::fwd("serShwRut");
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("serShwRut"));
        QCOMPARE(Stn::shwLng, QString("ar"));
        const QStringList forms = form.isEmpty() ? Rut::getWrds(rut).split(' ') : QStringList{form};
        const int n = int(Ser::rutResVerIds.size());
        QVERIFY(n >= 1);
        QCOMPARE(shownRows(), std::min(n, 10));
        for (int r = 1; r <= std::min(n, 10); ++r) {
            const unsigned v = Ser::rutResVerIds.value(r - 1) - 1;
            const QString s = Dta::qrnSerAry.value(int(v));
            const QString term = Ser::rutResWrdRaw.value(r - 1);
            // The first form in list order that the verse holds.
            QString first;
            for (const QString& f : forms)
                if (first.isEmpty() && s.contains(" " + f + " "))
                    first = " " + f + " ";
            QCOMPARE(term, first);
            const int k = int(s.left(s.indexOf(term) + 1).count(' '));
            const QString word = Dta::qrnFul.value(int(v)).split(' ').value(k - 1);
            QCOMPARE(greenText(r), word);
            QCOMPARE(row(r)->tlfText->text(), ref(v) + "  " + Dta::qrnFul.value(int(v)) + " " + kit::SerFrm::TAIL);
        }
        emit row(1)->dblTap(QPointF());
        TestApp::run(100);
        const unsigned v1 = Ser::rutResVerIds.value(0) - 1;
        QCOMPARE(QGuiApplication::clipboard()->text(), ref(v1) + "  " + Dta::qrnFul.value(int(v1)));
        QCOMPARE(title(), QString("متن کپی شد!"));
        QVERIFY(!frm()->bRut->isVisible());
        touch(1);
        QCOMPARE(at(), QString("%1:%2").arg(Ser::getChpNum(v1)).arg(Ser::getVerNum(v1)));
        press(frm()->bBck);
        QCOMPARE(TestApp::curId(), QString("rutShw"));
        QCOMPARE(at(), QString("3:7"));
        QCOMPARE(Stn::shwLng, QString("ar"));
    }

    // Paging through a root-form list of more than ten verses.
    void rootFormPaging()
    {
        TestApp app;
        Sel::serTxtRut = "رحم";
        Mov::fwd("rutShw");
        TestApp::run(1200);
        Ser::wrdTxtRut = "الرحمن";
        Ser::resetRut();
        Mov::fwd("serShwRut");
        TestApp::run(1500);
        const int n = int(Ser::rutResVerIds.size());
        QVERIFY(n > 10 && n % 10 != 0);
        const int last = n / 10 + 1;
        for (int p = 2; p <= last; ++p)
            press(frm()->list->bNxt);
        QCOMPARE(Sel::serPgeRut, unsigned(last));
        QCOMPARE(shownRows(), n % 10);
        QVERIFY(!frm()->list->bNxt->isVisible());
        QVERIFY(frm()->list->bPrv->isVisible());
        press(frm()->list->bPrv);
        QCOMPARE(Sel::serPgeRut, unsigned(last - 1));
        QCOMPARE(shownRows(), 10);
    }

    // Back into the root-form results left on page 3, now for a form of 11 to 19 verses:
    // page 1, not the last page.
    void rootFormReturnBeyondItsPagesShowsPageOne()
    {
        TestApp app;
        Sel::serTxtRut = "رحم";
        Mov::fwd("rutShw");
        TestApp::run(1200);
        Dta::qrnSerAry = Dta::readLines("qrnSer.txt");
        QString form;
        for (const QString& r : QStringList{"رحم", "کتب", "اله", "اتی"})
            for (const QString& f : Rut::getWrds(r).split(' ')) {
                const qsizetype n = Ser::findRut(Ser::rutTrm(f)).verIds.size();
                if (form.isEmpty() && n > 10 && n < 20)
                    form = f;
            }
        QVERIFY(!form.isEmpty());
        Ser::wrdTxtRut = form;
        Sel::serPgeRut = 3;
        Sel::serSel = 0;
        Bck::setHistory({"hme", "rutShw", "serShwRut"});
        Mov::fwd("shw");
        TestApp::run(1500);
        Mov::bck();
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("serShwRut"));
        QCOMPARE(Sel::serPgeRut, 1u);
        QCOMPARE(shownRows(), 10);
    }

    // Reader → word menu's smart search → Root → root screen → a form → root-form results →
    // Select → reader, and Back all the way.
    void roadsEndToEnd()
    {
        TestApp app;
        openReader(2, 2);
        openSmart(2);
        QVERIFY(frm()->bRut->isVisible());
        const QString rut = Ser::serWrdRut;
        press(frm()->bRut);
        QCOMPARE(TestApp::curId(), QString("rutShw"));
        QCOMPARE(Sel::serTxtRut, rut);
        auto* rs = rutShw::RutShw::current();
        QVERIFY(rs);
        rs->bdy->dblTapAt(1); // the first form
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("serShwRut"));
        QCOMPARE(Ser::wrdTxtRut, Rut::getWrds(rut).split(' ').value(0));
        touch(1);
        const QString sel = at();
        press(frm()->bSel);
        QCOMPARE(TestApp::curId(), QString("shw"));
        QCOMPARE(at(), sel);
        QCOMPARE(Stn::shwLng, QString("ar"));
        QCOMPARE(TestApp::history(), QStringList({"hme", "shw", "serShwInt", "rutShw", "serShwRut", "shw"}));
        Mov::bck();
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("serShwRut"));
        QCOMPARE(Sel::serSel, 1u);
        press(frm()->bBck);
        QCOMPARE(TestApp::curId(), QString("rutShw"));
        Mov::bck();
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("serShwInt"));
        // The root-form search emptied the smart list: it is made again for the word first
        // tapped, not for the verse now current.
        QCOMPARE(Ser::serWrdRut, rut);
        QVERIFY(Ser::resVerIds.contains(9u));
        press(frm()->bBck);
        QCOMPARE(TestApp::curId(), QString("shw"));
        QCOMPARE(TestApp::history(), QStringList({"hme", "shw"}));
    }
};

QTEST_MAIN(TstSerSmartScreens)
#include "tst_ser_smart_screens.moc"
