#include "app/kit/Looks.h"
#include <QStringList>
#include <QtTest>

namespace {
enum class L { A, B, C, Unknown };
}

class TstKitLooks : public QObject {
    Q_OBJECT
private slots:
    // A look runs its cells in column order, skips KEEP cells and the columns past its row's
    // end, and becomes the current look; setting it again runs its cells again.
    void lookSetsItsCellsInOrder()
    {
        kit::Looks<L> looks(L::A);
        QStringList ran;
        const auto state = [&ran](const QString& s) { return [&ran, s] { ran << s; }; };
        looks.column({state("x0"), state("x1")});
        looks.column({state("y0"), state("y1"), state("y2")});
        looks.column({state("z0"), state("z1")});
        const int K = kit::Looks<L>::KEEP;
        QVERIFY(looks.row(L::B, {1, K, 0}));
        QVERIFY(looks.row(L::C, {K, 2}));
        QCOMPARE(looks.current(), L::A);

        QVERIFY(looks.set(L::B));
        QCOMPARE(ran, (QStringList{"x1", "z0"}));
        QCOMPARE(looks.current(), L::B);
        QVERIFY(looks.set(L::C));
        QVERIFY(looks.set(L::C));
        QCOMPARE(ran, (QStringList{"x1", "z0", "y2", "y2"}));
        QCOMPARE(looks.current(), L::C);

        // A row given again replaces the first.
        QVERIFY(looks.row(L::C, {0}));
        ran.clear();
        looks.set(L::C);
        QCOMPARE(ran, QStringList{"x0"});
    }

    // Rows that do not fit the columns are refused and leave the table as it was; a look with
    // no row changes nothing, the current look included.
    void badRowsAndUnknownLooks()
    {
        kit::Looks<L> looks(L::A);
        int runs = 0;
        looks.column({[&] { ++runs; }, [&] { ++runs; }});
        QVERIFY(!looks.row(L::B, {0, 0}));  // more cells than columns
        QVERIFY(!looks.row(L::B, {2}));     // no such state
        QVERIFY(!looks.row(L::B, {-2}));    // no such state
        QVERIFY(looks.row(L::C, {1}));
        QVERIFY(!looks.row(L::C, {5}));     // the good row stays
        QVERIFY(!looks.set(L::B));
        QVERIFY(!looks.set(L::Unknown));
        QCOMPARE(runs, 0);
        QCOMPARE(looks.current(), L::A);
        QVERIFY(looks.set(L::C));
        QCOMPARE(runs, 1);

        // An empty state is a state that does nothing.
        kit::Looks<L> sparse(L::A);
        sparse.column({{}, [&] { ++runs; }});
        QVERIFY(sparse.row(L::B, {0}));
        QVERIFY(sparse.set(L::B));
        QCOMPARE(sparse.current(), L::B);
    }
};

QTEST_MAIN(TstKitLooks)
#include "tst_kit_looks.moc"
