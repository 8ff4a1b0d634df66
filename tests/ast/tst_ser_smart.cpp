#include "SerPlain.h"
#include "TestEnv.h"
#include "ast/Dta.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include <QRandomGenerator>
#include <QtTest>

namespace {
QList<unsigned> ids(std::initializer_list<int> l)
{
    QList<unsigned> out;
    for (int i : l)
        out.append(unsigned(i));
    return out;
}

// Chapter 1 holds verses 1 to 3, chapter 2 verses 4 to 7.
void fixture(const QStringList& roots)
{
    Dta::qrnChpTtlVer = QStringList{"0", "3", "4"};
    Dta::qrnRutAry = QStringList{"0"} + roots;
}

// The verse and word a double tap chose, which the smart search is run for.
struct Tap {
    unsigned chp = 0, ver = 0, wrd = 0;
} tapped;

void tap(unsigned chp, unsigned ver, unsigned wrd) { tapped = {chp, ver, wrd}; }

void smart() { Ser::serInt(tapped.chp, tapped.ver, tapped.wrd); }

QString probes(int len, int p)
{
    QStringList out;
    for (const Ser::Probe& pr : Ser::getProbes(len, p))
        out.append(QString("ABCDE").mid(pr.at, pr.len));
    return out.join(' ');
}
}

class TstSerSmart : public QObject {
    Q_OBJECT
private slots:
    void init() { TestEnv::resetHolders(); }

    // The chain: first root, length and the tapped word's place in it, for each tapped word.
    void chain_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("chains");
        QTest::newRow("1") << 1 << QStringList{"1 1 1"};
        QTest::newRow("2") << 2 << QStringList{"1 2 1", "1 2 2"};
        QTest::newRow("3") << 3 << QStringList{"1 3 1", "1 3 2", "1 3 3"};
        QTest::newRow("4") << 4 << QStringList{"1 4 1", "1 4 2", "1 4 3", "1 4 4"};
        QTest::newRow("5") << 5 << QStringList{"1 5 1", "1 5 2", "1 5 3", "1 5 4", "1 5 5"};
        QTest::newRow("6") << 6 << QStringList{"1 5 1", "1 5 2", "1 5 3", "2 5 3", "2 5 4", "2 5 5"};
        QTest::newRow("7") << 7 << QStringList{"1 5 1", "1 5 2", "1 5 3", "2 5 3", "3 5 3", "3 5 4", "3 5 5"};
    }
    void chain()
    {
        QFETCH(int, n);
        QFETCH(QStringList, chains);
        QStringList got;
        for (int w = 1; w <= n; ++w) {
            const Ser::Chain c = Ser::getChain(n, w);
            got.append(QString("%1 %2 %3").arg(c.first).arg(c.len).arg(c.p));
        }
        QCOMPARE(got, chains);
        QCOMPARE(Ser::getChain(n, 0).len, 0);
        QCOMPARE(Ser::getChain(n, n + 1).len, 0);
    }

    void probeOrder_data()
    {
        QTest::addColumn<int>("len");
        QTest::addColumn<int>("p");
        QTest::addColumn<QString>("order");
        QTest::newRow("5/1") << 5 << 1 << "ABCDE ABCD ABC AB";
        QTest::newRow("5/2") << 5 << 2 << "ABCDE ABCD BCDE ABC BCD BC AB";
        QTest::newRow("5/3") << 5 << 3 << "ABCDE BCDE ABCD BCD CDE ABC CD BC";
        QTest::newRow("5/4") << 5 << 4 << "ABCDE BCDE ABCD CDE BCD DE CD";
        QTest::newRow("5/5") << 5 << 5 << "ABCDE BCDE CDE DE";
        QTest::newRow("4/1") << 4 << 1 << "ABCD ABC AB";
        QTest::newRow("4/2") << 4 << 2 << "ABCD ABC BCD BC AB";
        QTest::newRow("4/3") << 4 << 3 << "ABCD BCD ABC CD BC";
        QTest::newRow("4/4") << 4 << 4 << "ABCD BCD CD";
        QTest::newRow("3/1") << 3 << 1 << "ABC AB";
        QTest::newRow("3/2") << 3 << 2 << "ABC BC AB";
        QTest::newRow("3/3") << 3 << 3 << "ABC BC";
        QTest::newRow("2/1") << 2 << 1 << "AB";
        QTest::newRow("2/2") << 2 << 2 << "AB";
        QTest::newRow("1/1") << 1 << 1 << "";
    }
    void probeOrder()
    {
        QFETCH(int, len);
        QFETCH(int, p);
        QFETCH(QString, order);
        QCOMPARE(probes(len, p), order);
        // Each probe lies in the chain and holds the tapped word.
        for (const Ser::Probe& pr : Ser::getProbes(len, p))
            QVERIFY(pr.at >= 0 && pr.at + pr.len <= len && pr.at <= p - 1 && p - 1 < pr.at + pr.len);
    }

    // Groups by the first probe that a verse holds, verse order inside each group, the
    // highlight on the tapped root inside the probe's first occurrence.
    void ranking()
    {
        fixture({"bb xx", "aa bb cc dd ee", "cc bb cc dd", "bb aa zz aa bb aa bb", "aa bb cc dd ee ff", "xx bb cc",
                 "qq"});
        tap(2, 2, 2); // verse 5, root bb, chain aa..ee, place 2
        smart();
        QCOMPARE(Ser::serWrdRut, QString("bb"));
        QCOMPARE(Ser::resVerIds, ids({2, 5, 3, 6, 4, 1}));
        QCOMPARE(Ser::resVerIdsIdx, (QList<int>{3, 3, 3, 3, 12, 0}));
        const auto plain = Plain::serInt(5, 2);
        QCOMPARE(Ser::resVerIds, plain.first);
        QCOMPARE(Ser::resVerIdsIdx, plain.second);
        // The finder gives the same and keeps nothing.
        Ser::resetInt();
        const Ser::Smart found = Ser::findInt(5, 2);
        QCOMPARE(found.root, QString("bb"));
        QCOMPARE(found.verIds, plain.first);
        QCOMPARE(found.at, plain.second);
        QVERIFY(Ser::resVerIds.isEmpty() && Ser::resVerIdsIdx.isEmpty());
    }

    void rankingEdges_data()
    {
        QTest::addColumn<QStringList>("roots");
        QTest::addColumn<unsigned>("id"); // the tapped verse
        QTest::addColumn<unsigned>("wrd");
        QTest::addColumn<QList<unsigned>>("order");
        QTest::addColumn<QList<int>>("idx");
        QTest::newRow("one-word verse: verse order, first occurrences")
            << QStringList{"xx bb", "bb", "aa", "bb bb", "cc"} << 2u << 1u << ids({1, 2, 4}) << QList<int>{3, 0, 0};
        QTest::newRow("only the tapped verse holds a probe")
            << QStringList{"bb", "cc bb", "aa", "aa bb cc", "bb"} << 4u << 2u << ids({4, 1, 2, 5})
            << QList<int>{3, 0, 3, 0};
        // The tapped root is the beginning of the root before it: the highlight of a moved verse
        // falls on that root.
        QTest::newRow("root inside the root before it")
            << QStringList{"کتب", "", "", "کتبت کتب", "قل کتبت کتب"} << 4u << 2u << ids({4, 5, 1})
            << QList<int>{0, 3, 0};
        QTest::newRow("particle inside longer roots")
            << QStringList{"من امن", "قبل", "", "من قبل", "امن"} << 4u << 1u << ids({4, 1, 5})
            << QList<int>{0, 0, 1};
    }
    void rankingEdges()
    {
        QFETCH(QStringList, roots);
        QFETCH(unsigned, id);
        QFETCH(unsigned, wrd);
        QFETCH(QList<unsigned>, order);
        QFETCH(QList<int>, idx);
        fixture(roots);
        tap(id <= 3 ? 1 : 2, id <= 3 ? id : id - 3, wrd);
        smart();
        QCOMPARE(Ser::resVerIds, order);
        QCOMPARE(Ser::resVerIdsIdx, idx);
        const auto plain = Plain::serInt(id, wrd);
        QCOMPARE(Ser::resVerIds, plain.first);
        QCOMPARE(Ser::resVerIdsIdx, plain.second);
    }

    // Computed once; after another search emptied it, computed again for the same verse and
    // word, not for wherever the reader stands then; a new smart search takes the current verse.
    void lifecycle()
    {
        fixture({"aa bb", "bb", "cc dd", "dd", "aa", "", ""});
        tap(1, 1, 2); // root bb
        Ser::resetInt();
        smart();
        QCOMPARE(Ser::resVerIds, ids({1, 2}));
        tap(1, 3, 1); // the reader moved to verse 3 (root cc)
        smart();
        QCOMPARE(Ser::resVerIds, ids({1, 2}));
        for (auto reset : {&Ser::resetEn, &Ser::resetFa, &Ser::resetRut}) {
            Sel::serPgeInt = 4;
            reset();
            QVERIFY(Ser::resVerIds.isEmpty());
            QCOMPARE(Sel::serPgeInt, 4u);
            smart();
            QCOMPARE(Ser::serWrdRut, QString("bb"));
            QCOMPARE(Ser::resVerIds, ids({1, 2}));
        }
        // An Arabic search leaves the list alone.
        Ser::reset();
        QCOMPARE(Ser::resVerIds, ids({1, 2}));
        Ser::resetInt();
        QCOMPARE(Sel::serPgeInt, 1u);
        smart();
        QCOMPARE(Ser::serWrdRut, QString("cc"));
        QCOMPARE(Ser::resVerIds, ids({3}));
    }

    // No root tapped, or a verse outside the text or the tables: an empty list and no root.
    void noRoot_data()
    {
        QTest::addColumn<unsigned>("chp");
        QTest::addColumn<unsigned>("ver");
        QTest::addColumn<unsigned>("wrd");
        QTest::addColumn<int>("lines"); // of the root table kept
        QTest::newRow("word 0") << 1u << 1u << 0u << 8;
        QTest::newRow("word past the verse") << 1u << 1u << 3u << 8;
        QTest::newRow("chapter 0") << 0u << 1u << 1u << 8;
        QTest::newRow("chapter past the count table") << 200u << 1u << 1u << 8;
        QTest::newRow("verse 0") << 1u << 0u << 1u << 8;
        QTest::newRow("verse past its chapter") << 1u << 4u << 1u << 8;
        QTest::newRow("root table too short") << 2u << 2u << 1u << 4;
        QTest::newRow("no root table") << 1u << 1u << 1u << 0;
        QTest::newRow("blank root line") << 1u << 3u << 1u << 8;
    }
    void noRoot()
    {
        QFETCH(unsigned, chp);
        QFETCH(unsigned, ver);
        QFETCH(unsigned, wrd);
        QFETCH(int, lines);
        fixture({"aa bb", "bb", "", "aa", "aa", "aa", "aa"});
        Dta::qrnRutAry = Dta::qrnRutAry.mid(0, lines);
        Ser::serWrdRut = "old";
        tap(chp, ver, wrd);
        smart();
        QVERIFY(Ser::resVerIds.isEmpty());
        QVERIFY(Ser::resVerIdsIdx.isEmpty());
        QCOMPARE(Ser::serWrdRut, QString());
        // Tried again on the next opening, now with a word there.
        fixture({"aa bb", "bb", "", "aa", "aa", "aa", "aa"});
        tap(1, 1, 2);
        smart();
        QCOMPARE(Ser::resVerIds, ids({1, 2}));
    }

    // The engine against the plain rule on the shipped data set, for words drawn at random.
    void realDataAgainstPlain()
    {
        Dta::qrnRutAry = Plain::realLines("qrnRut.txt");
        Dta::qrnChpTtlVer = Plain::realLines("qrnChpTtlVer.txt");
        QVERIFY(Dta::qrnRutAry.size() > 6236 && Dta::qrnRutAry[0] == "0");
        QRandomGenerator rnd(1228);
        for (int n = 0; n < 200; ++n) {
            const unsigned id = 1 + rnd.bounded(6236u);
            const unsigned w = 1 + rnd.bounded(unsigned(Dta::qrnRutAry[int(id)].count(' ') + 1));
            tap(Ser::getChpNum(id), Ser::getVerNum(id), w);
            Ser::resetInt();
            smart();
            const auto plain = Plain::serInt(id, w);
            QCOMPARE(Ser::resVerIds, plain.first);
            QCOMPARE(Ser::resVerIdsIdx, plain.second);
            QVERIFY(Ser::resVerIds.contains(id));
        }
    }
};

QTEST_GUILESS_MAIN(TstSerSmart)
#include "tst_ser_smart.moc"
