#include "app/Btn.h"
#include "app/kit/PagedList.h"
#include "app/kit/PagedListRow.h"
#include "ast/Lng.h"
#include "ast/Lst.h"
#include "plat/Clock.h"
#include "plat/Stage.h"
#include <QGraphicsView>
#include <QtTest>

namespace {
void run(int ms) { Clock::advance(ms); }

// A row part of a screen: it notes the entry it shows.
class NoteRow : public PagedListRow {
public:
    using PagedListRow::PagedListRow;
    void fill(int index, const QString& lng) override
    {
        entry = index;
        language = lng;
        ++fills;
    }
    int entry = -1;
    int fills = 0;
    QString language;
};

PagedList* listOf(int count, unsigned* page, unsigned* sel, PagedList::SelectOn on = PagedList::SelectOn::Down)
{
    auto* l = new PagedList(on, [](int n, QGraphicsItem* parent) { return new NoteRow(n, parent); });
    l->bind(page, sel);
    l->setCount(count);
    l->layout(Lng::EN);
    l->init();
    l->activate();
    return l;
}

int entryOf(PagedList* l, int row) { return static_cast<NoteRow*>(l->rows[row - 1])->entry; }
int visibleRows(PagedList* l)
{
    int n = 0;
    for (PagedListRow* r : l->rows)
        n += r->isVisible() && r->touch();
    return n;
}
}

// The paged list: rows of a page, Next and Previous, the selection of a row.
class TstKitList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Clock::setManual(true); }

    void pages_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<unsigned>("page");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("next");
        QTest::addColumn<bool>("prev");
        QTest::newRow("empty") << 0 << 1u << 0 << false << false;
        QTest::newRow("exactly ten") << 10 << 1u << 10 << false << false;
        QTest::newRow("eleven, page 1") << 11 << 1u << 10 << true << false;
        QTest::newRow("eleven, page 2") << 11 << 2u << 1 << false << true;
        QTest::newRow("13, page 2") << 13 << 2u << 3 << false << true;
        QTest::newRow("25, page 3") << 25 << 3u << 5 << false << true;
        QTest::newRow("a page past the end") << 15 << 3u << 0 << false << true;
        QTest::newRow("a page never set") << 5 << 0u << 5 << false << false;
    }
    void pages()
    {
        QFETCH(int, count);
        QFETCH(unsigned, page);
        QFETCH(int, rows);
        QFETCH(bool, next);
        QFETCH(bool, prev);
        unsigned pg = page, sel = 0;
        std::unique_ptr<PagedList> l(listOf(count, &pg, &sel));
        QCOMPARE(l->rowsShown(), rows);
        QCOMPARE(visibleRows(l.get()), rows);
        if (page >= 1 && rows > 0)
            QCOMPARE(rows, Lst::ttlShw(int(page), count)); // the list pages as ast/Lst does
        QCOMPARE(l->hasNext(), next);
        QCOMPARE(l->hasPrevious(), prev);
        if (rows > 0) {
            QCOMPARE(entryOf(l.get(), 1), (int(pg) - 1) * 10);
            QCOMPARE(static_cast<NoteRow*>(l->rows[0])->language, QString("en"));
        }
        run(1000); // Next and Previous grow in after a wait
        QCOMPARE(l->bNxt->isVisible(), next);
        QCOMPARE(l->bPrv->isVisible(), prev);
        QCOMPARE(l->bNxt->isActive(), next);
        if (next)
            QCOMPARE(l->bNxt->scaleX(), 1.0);
    }

    void nextAndPreviousTurnThePage()
    {
        unsigned pg = 1, sel = 0;
        std::unique_ptr<PagedList> l(listOf(13, &pg, &sel));
        QList<unsigned> turned;
        l->onPage = [&](unsigned p) { turned << p; };
        run(1000);
        l->select(4);
        QCOMPARE(sel, 4u);
        l->bNxt->doBtn();
        run(249);
        QCOMPARE(pg, 1u); // at the end of the press
        run(1);
        QCOMPARE(pg, 2u);
        QCOMPARE(sel, 0u);
        QCOMPARE(turned, QList<unsigned>{2});
        QCOMPARE(visibleRows(l.get()), 3);
        QCOMPARE(entryOf(l.get(), 3), 12);
        QVERIFY(!l->bNxt->isActive());
        // A press that lands while Next shrinks away changes nothing.
        l->next();
        QCOMPARE(pg, 2u);
        run(1000);
        QVERIFY(!l->bNxt->isVisible() && l->bPrv->isVisible());
        l->bPrv->doBtn();
        run(250);
        QCOMPARE(pg, 1u);
        QCOMPARE(visibleRows(l.get()), 10);
        l->previous();
        QCOMPARE(pg, 1u);
        QCOMPARE(turned, (QList<unsigned>{2, 1}));
    }

    void otherPagingRules()
    {
        // The search results: Next while the page is full, onto a page that may be empty.
        unsigned pg = 1, sel = 0;
        std::unique_ptr<PagedList> l(listOf(10, &pg, &sel));
        l->nextRule = [](int p, int n) { return n != 0 && n >= p * 10; };
        l->update();
        QVERIFY(l->hasNext());
        l->next();
        QCOMPARE(pg, 2u);
        QCOMPARE(l->rowsShown(), 0);
        QVERIFY(!l->hasNext() && l->hasPrevious());

        // The key words: thirty a page, two pages.
        unsigned wp = 1, ws = 0;
        PagedList words(PagedList::SelectOn::None, {}, 30);
        words.bind(&wp, &ws);
        words.nextRule = [](int p, int) { return p == 1; };
        words.setCount(75);
        words.init();
        words.activate();
        QCOMPARE(words.rows.size(), 30);
        QCOMPARE(words.rowsShown(), 30);
        words.next();
        QCOMPARE(wp, 2u);
        QCOMPARE(words.indexOf(5), 34);
        QVERIFY(!words.hasNext());
        words.next();
        QCOMPARE(wp, 2u);
        emit words.rows[0]->down(QPointF());
        QCOMPARE(ws, 0u); // these rows do not select
    }

    void selection()
    {
        unsigned pg = 2, sel = 0;
        std::unique_ptr<PagedList> l(listOf(13, &pg, &sel));
        QList<int> touched, selected;
        bool allow = true;
        l->onTouch = [&](PagedListRow*, int i) {
            touched << i;
            return allow;
        };
        l->onSelect = [&](PagedListRow* r, int i) {
            QCOMPARE(sel, unsigned(r->number())); // the selection is in place when it is told
            selected << i;
        };
        const int fills = static_cast<NoteRow*>(l->rows[1])->fills;
        QCOMPARE(fills, 1); // filled once on opening
        emit l->rows[1]->down(QPointF());
        QCOMPARE(sel, 2u);
        QCOMPARE(static_cast<NoteRow*>(l->rows[1])->fills, fills); // a selection leaves the content
        emit l->rows[1]->down(QPointF()); // the selected row again: nothing selected again
        emit l->rows[7]->down(QPointF()); // a hidden row
        QCOMPARE(touched, (QList<int>{11, 11}));
        QCOMPARE(selected, QList<int>{11});
        allow = false; // the screen keeps the touch (a first-use tip)
        emit l->rows[0]->down(QPointF());
        QCOMPARE(sel, 2u);
        allow = true;

        // Moving the selection back and forth within a fade ends on the last one chosen.
        emit l->rows[0]->down(QPointF());
        run(100);
        emit l->rows[2]->down(QPointF());
        run(100);
        emit l->rows[0]->down(QPointF());
        run(500);
        QCOMPARE(sel, 1u);
        QVERIFY(l->rows[0]->selBg->isVisible());
        QCOMPARE(l->rows[0]->selBg->opacity(), 1.0);
        QVERIFY(!l->rows[1]->selBg->isVisible() && !l->rows[2]->selBg->isVisible());

        // The selection kept where the screen keeps it shows on a new list.
        std::unique_ptr<PagedList> again(listOf(13, &pg, &sel));
        QVERIFY(again->rows[0]->isSelected());
        run(500);
        QCOMPARE(again->rows[0]->selBg->opacity(), 1.0);

        // A list that is switched off selects nothing.
        again->deactivate();
        emit again->rows[2]->down(QPointF());
        QCOMPARE(sel, 1u);
    }

    void aTapMovesLessThanThreeUnits()
    {
        Stage stage;
        QGraphicsView view(&stage);
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(600, 1000);
        view.setSceneRect(0, 0, 600, 1000);
        view.show();
        unsigned pg = 1, sel = 0;
        PagedList* l = listOf(10, &pg, &sel, PagedList::SelectOn::Tap);
        l->setPos(300, 500);
        stage.addItem(l);
        const QPoint row3 = view.mapFromScene(l->rows[2]->scenePos());
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, row3);
        QCOMPARE(sel, 0u); // a tap list selects at the release
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, row3 + QPoint(0, 3));
        QCOMPARE(sel, 0u);
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, row3);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, row3 + QPoint(0, 2));
        QCOMPARE(sel, 3u);
    }
};

QTEST_MAIN(TstKitList)
#include "tst_kit_list.moc"
