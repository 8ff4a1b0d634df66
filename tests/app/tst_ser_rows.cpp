#include "app/Mov.h"
#include "app/kit/PagedList.h"
#include "app/kit/SerFrm.h"
#include "app/kit/SerRow.h"
#include "ast/Bck.h"
#include "ast/Dta.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "plat/IOSScrollArea.h"
#include "plat/TextField.h"
#include "SerFrmProbe.h"
#include "TestApp.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

namespace {
using namespace serfrmprobe;

constexpr unsigned V2_282 = 289; // the global id of 2:282, the longest verse

kit::SerRow* rowOf(unsigned verId)
{
    for (kit::SerRow* r : frm()->rows())
        if (r->isVisible() && r->verId == verId)
            return r;
    return nullptr;
}

// Where a character of the row's label lies across the row's view.
QRectF inView(kit::SerRow* r, int i)
{
    return r->tlfText->mapRectToItem(r->view, r->tlfText->charBoundaries(i));
}

bool shows(kit::SerRow* r, int i)
{
    const QRectF b = inView(r, i);
    return !b.isNull() && b.left() >= 0 && b.right() <= kit::SerRow::VIEW_W;
}

// Drags the row's label sideways, a long way a drag, until it stops at the edge it is dragged
// towards.
void dragToTheEdge(const TestApp& app, kit::SerRow* r, qreal dx)
{
    for (int i = 0; i < 40; ++i) {
        const qreal was = r->textMc->x();
        app.drag(r, QPointF(dx, 0));
        if (r->textMc->x() == was)
            return;
    }
    QFAIL("the label never came to rest at an edge");
}

// The ink of a field's first line, in scene units.
QRectF inkOf(const TextField* t)
{
    QRectF ink;
    for (const QRectF& b : t->glyphBoxes(0))
        ink |= b;
    return t->mapRectToScene(ink);
}
}

// The result rows' sideways scrolling: a drag moves the label inside its view and selects the
// row, the label's two ends and the verse reference can be brought into view on every screen,
// a touchpad scrolls it, and taps and double taps act as before. The title keeps clear of the
// help button.
class TstSerRows : public QObject {
    Q_OBJECT
private slots:
    void dragMovesTheLabelAndSelectsTheRow()
    {
        TestApp app;
        openResults("serShw", "الرحمن");
        QCOMPARE(shownRows(), 10);
        for (kit::SerRow* r : frm()->rows()) {
            QCOMPARE(r->scroller->listening(), r->isVisible());
            QCOMPARE(r->scroller->item(), r->textMc);
            QCOMPARE(r->scroller->scrollType(), int(IOSScrollArea::HORIZONTAL));
        }
        // A row whose label lies inside its bounds with room to move 100 units to the left.
        kit::SerRow* r = nullptr;
        for (kit::SerRow* c : frm()->rows()) {
            const qreal x = c->textMc->x();
            if (c->number() != 1 && x <= c->scroller->startPos(Qt::Horizontal)
                && x - 100 >= c->scroller->endPos(Qt::Horizontal)) {
                r = c;
                break;
            }
        }
        QVERIFY(r);
        QCOMPARE(Sel::serSel, 0u);
        QHash<kit::SerRow*, qreal> before;
        for (kit::SerRow* o : frm()->rows())
            before.insert(o, o->textMc->x());
        const qreal x0 = r->textMc->x();
        const unsigned v = r->verId;
        app.drag(r, QPointF(-100, 3));
        QCOMPARE(r->textMc->x(), x0 - 100);
        QCOMPARE(Sel::serSel, unsigned(r->number()));
        QCOMPARE(Sel::chpNum, Ser::getChpNum(v));
        QCOMPARE(Sel::verNum, Ser::getVerNum(v));
        QVERIFY(r->isSelected());
        QVERIFY(frm()->bSel->isVisible());
        // The other labels stayed, but for one that lay past its start: the touch put it there.
        for (kit::SerRow* o : frm()->rows()) {
            if (o == r || !o->isVisible())
                continue;
            const qreal start = o->scroller->startPos(Qt::Horizontal);
            QVERIFY(o->textMc->x() == before.value(o) || (before.value(o) > start && o->textMc->x() == start));
        }

        // A tap through the window still selects, a double tap still copies the row.
        kit::SerRow* one = row(1);
        app.tap(one);
        TestApp::run(600);
        QCOMPARE(Sel::serSel, 1u);
        const QPointF mid = one->mapToScene(one->boundingRect().center());
        app.mouse(QEvent::MouseButtonPress, mid);
        app.mouse(QEvent::MouseButtonRelease, mid);
        app.mouse(QEvent::MouseButtonDblClick, mid);
        app.mouse(QEvent::MouseButtonRelease, mid);
        TestApp::run();
        QCOMPARE(QGuiApplication::clipboard()->text(), "[1:1] " + Dta::qrnFul.value(1));

        // Next: the rows of the new page listen, a row left hidden does not.
        press(frm()->list->bNxt);
        for (kit::SerRow* o : frm()->rows())
            QCOMPARE(o->scroller->listening(), o->isVisible());
    }

    void touchpadScrollsTheLabelSideways()
    {
        TestApp app("en");
        openResults("serShwEn", "negotiate debt");
        kit::SerRow* r = rowOf(V2_282);
        QVERIFY(r);
        // Where the label lies on the page; a touchpad's scroll to the left moves it left.
        const qreal x0 = r->textMc->x();
        QVERIFY(x0 - 50 >= r->scroller->endPos(Qt::Horizontal));
        app.scroll(r, QPoint(-50, 0));
        QCOMPARE(r->textMc->x(), x0 - 50);
        // An upright scroll leaves it; a scroll back comes no further than the label's start.
        app.scroll(r, QPoint(0, -40));
        QCOMPARE(r->textMc->x(), x0 - 50);
        for (int i = 0; i < 100 && r->textMc->x() < 0; ++i)
            app.scroll(r, QPoint(120, 0));
        QCOMPARE(r->textMc->x(), 0.0);
        QVERIFY(shows(r, 0));
        // Scrolling is no touch: the row stays unselected.
        QCOMPARE(Sel::serSel, 0u);
    }

    // The verse 2:282 on every screen that can list it: the label holds the reference as
    // each screen writes it, the reference and the label's first character come into view at
    // one edge, the label's last character at the other.
    void longVerseReachesBothEndsAndItsReference_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("Arabic text") << "fa" << "serShw" << "تداینتم" << "[2:282] ";
        QTest::newRow("Persian translation") << "fa" << "serShwFa" << "سررسیدی" << "[2:282]  ";
        QTest::newRow("English translation") << "en" << "serShwEn" << "negotiate debt" << "[2:282]  ";
        QTest::newRow("smart search, Persian") << "fa" << "serShwInt" << "2:282:6" << "[2:282]  ";
        QTest::newRow("smart search, English") << "en" << "serShwInt" << "2:282:6" << "[2:282]  ";
        QTest::newRow("root forms") << "fa" << "serShwRut" << "تداینتم" << "[2:282]  ";
    }
    void longVerseReachesBothEndsAndItsReference()
    {
        QFETCH(QString, lng);
        QFETCH(QString, id);
        QFETCH(QString, query);
        QFETCH(QString, prefix);
        TestApp app(lng);
        openResults(id, query);
        QCOMPARE(TestApp::curId(), id);
        kit::SerRow* r = rowOf(V2_282);
        QVERIFY(r);
        const QString lbl = r->tlfText->text();
        QVERIFY2(lbl.startsWith(prefix), qPrintable(lbl.left(12)));
        QVERIFY(lbl.endsWith(kit::SerFrm::TAIL));
        // The verse runs far past the view.
        QVERIFY(r->tlfText->width() > 10 * kit::SerRow::VIEW_W);
        const int last = int(lbl.size()) - 1;
        QVERIFY(!shows(r, 0) || !shows(r, last));

        // The reference stands at the start of the line: on the right in a right-to-left row.
        const bool rtl = r->tlfText->direction() == Qt::RightToLeft;
        dragToTheEdge(app, r, rtl ? -3000 : 3000);
        for (int i = 0; i < 7; ++i)
            QVERIFY2(shows(r, i), qPrintable(QString("character %1 of the reference").arg(i)));
        QVERIFY(!shows(r, last));
        dragToTheEdge(app, r, rtl ? 3000 : -3000);
        QVERIFY(shows(r, last));
        QVERIFY(!shows(r, 0));
        // The drags selected the row.
        QCOMPARE(Sel::serSel, unsigned(r->number()));
        QCOMPARE(Sel::chpNum, 2u);
        QCOMPARE(Sel::verNum, 282u);
    }

    void titleKeepsClearOfTheHelpButton_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<unsigned>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("English page 2") << "en" << 2u << "Res. (Verses 11 To 20)";
        QTest::newRow("English page 101") << "en" << 101u << "Res. (Verses 1001 To 1010)";
        QTest::newRow("Persian page 101") << "fa" << 101u << "نتایج (آیات 1001 تا 1010)";
    }
    void titleKeepsClearOfTheHelpButton()
    {
        QFETCH(QString, lng);
        QFETCH(unsigned, page);
        QFETCH(QString, title);
        TestApp app(lng);
        const QString id = lng == "en" ? "serShwEn" : "serShwFa";
        // A query of more than a thousand verses, opened on the page.
        Bck::setHistory({"hme", "serWrd"});
        if (lng == "en") {
            Sel::serTxtEn = "god";
            Ser::resetEn();
            Sel::serPgeEn = page;
        } else {
            Sel::serTxtFa = "خدا";
            Ser::resetFa();
            Sel::serPgeFa = page;
        }
        Mov::fwd(id);
        TestApp::run(1500);
        QCOMPARE(serfrmprobe::title(), title);
        const QRectF ink = inkOf(frm()->ttl);
        const QRectF help = frm()->helpBtn->sceneBoundingRect();
        QVERIFY(!ink.isEmpty());
        QVERIFY2(lng == "en" ? ink.right() < help.left() : ink.left() > help.right(),
                 qPrintable(QString("title %1 to %2, help %3 to %4").arg(ink.left()).arg(ink.right()).arg(help.left()).arg(help.right())));
        QVERIFY(ink.left() >= 0 && ink.right() <= 600);
        QVERIFY(ink.top() >= 0 && ink.bottom() < 110); // above the rows
    }
};

QTEST_MAIN(TstSerRows)
#include "tst_ser_rows.moc"
