/*
 * Table-driven checks of the text helpers in Str and the page arithmetic in Lst. Qt Test calls a
 * slot that has a _data twin once for each row, and QFETCH picks that row's columns by name, so
 * the names and types must agree in both. The slots share no state and can run in any order.
 */
#include "ast/Lst.h"
#include "ast/Str.h"
#include <QtTest>

class TstStr : public QObject {
    Q_OBJECT
private slots:
    void words_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("idx");
        QTest::newRow("second") << "a b c" << 2 << "b" << 2;
        QTest::newRow("first") << "a b c" << 1 << "a" << 0;
        // Words count from 1, and 0 is taken as 1.
        QTest::newRow("zero gives first") << "a b c" << 0 << "a" << 0;
        // The word after the last one is empty and its index is the length plus one: 5 characters
        // here, so 6, where a word would start after one more space.
        QTest::newRow("past the end") << "a b c" << 4 << "" << 6;
        // Each space separates by itself: those at 1 and 2 enclose an empty second word at 2, and
        // "b" is the third word.
        QTest::newRow("double space encloses empty") << "a  b" << 2 << "" << 2;
        QTest::newRow("after double space") << "a  b" << 3 << "b" << 3;
        QTest::newRow("idx of second") << "ab cd" << 2 << "cd" << 3;
        QTest::newRow("idx one beyond") << "ab cd" << 3 << "" << 6;
        QTest::newRow("empty text") << "" << 1 << "" << 0;
    }
    void words()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, word);
        QFETCH(int, idx);
        QCOMPARE(Str::getWrd(text, n), word);
        QCOMPARE(Str::getWrdIdx(text, n), idx);
    }

    void counting()
    {
        // The spaces stand at 1 and 3. The limit is exclusive, so 3 leaves the second one out, and
        // a limit past the end counts both.
        QCOMPARE(Str::count("a b c", " ", 3), 1);
        QCOMPARE(Str::count("a b c", " ", 0), 0);
        QCOMPARE(Str::count("a b c", " ", 10), 2);
        QCOMPARE(Str::getNth("a b c", 2), 3);
        QCOMPARE(Str::getNth("a b c", 0), 0);
        QCOMPARE(Str::getNth("a b c", 3), -1);
    }

    void formatting()
    {
        QCOMPARE(Str::uprCseFst("serShwEn"), QString("SerShwEn"));
        QCOMPARE(Str::uprCseFst(""), QString(""));
        QCOMPARE(Str::threeDgt(0), QString("000"));
        QCOMPARE(Str::threeDgt(7), QString("007"));
        QCOMPARE(Str::threeDgt(45), QString("045"));
        QCOMPARE(Str::threeDgt(114), QString("114"));
        QCOMPARE(Str::threeDgt(1000), QString("1000"));
        // The list is changed in place as well as returned, hence the second comparison.
        QStringList l{"a", "b"};
        QCOMPARE(Str::addSpace(l), QStringList({" a ", " b "}));
        QCOMPARE(l, QStringList({" a ", " b "}));
    }

    void randomRange()
    {
        // Both ends belong to the range. With even draws, 5000 tries miss a given value about once
        // in 10^22 runs.
        bool low = false, high = false;
        for (int i = 0; i < 5000; ++i) {
            const int n = Str::random(1, 100).toInt();
            QVERIFY(n >= 1 && n <= 100);
            low |= n == 1;
            high |= n == 100;
        }
        QVERIFY(low && high);
        QCOMPARE(Str::random(5, 5), QString("5"));
    }

    void paging_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("prv");
        QTest::addColumn<bool>("nxt");
        QTest::newRow("empty") << 1 << 0 << 0 << false << false;
        QTest::newRow("short") << 1 << 7 << 7 << false << false;
        QTest::newRow("full") << 1 << 10 << 10 << false << false;
        // A page holds ten rows, so the eleventh item is what makes a next page.
        QTest::newRow("one more") << 1 << 11 << 10 << false << true;
        QTest::newRow("second full") << 2 << 20 << 10 << true << false;
        QTest::newRow("last part") << 3 << 25 << 5 << true << false;
    }
    void paging()
    {
        QFETCH(int, page);
        QFETCH(int, items);
        QFETCH(int, rows);
        QFETCH(bool, prv);
        QFETCH(bool, nxt);
        QCOMPARE(Lst::ttlShw(page, items), rows);
        QCOMPARE(Lst::prvVis(page), prv);
        QCOMPARE(Lst::nxtVis(page, items), nxt);
    }
};

QTEST_MAIN(TstStr)
#include "tst_str.moc"
