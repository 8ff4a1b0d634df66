#include "Arabic.h"
#include "TestEnv.h"
#include "ast/Dta.h"
#include "ast/Qrn.h"
#include "ast/SerMap.h"
#include "plat/Dirs.h"
#include <QtTest>

using Range = QPair<int, int>;
Q_DECLARE_METATYPE(Range)

// The search form of a verse and the text the screens show of it: which word a position of
// the search line falls in, and where that word stands in the shown text, on small lines and
// on every word of the whole text.
class TstSerMap : public QObject {
    Q_OBJECT
private slots:
    void positionsAndRanges_data()
    {
        QTest::addColumn<QString>("ser");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("q");
        QTest::addColumn<int>("word");
        QTest::addColumn<Range>("range");
        const QString ser = " ab cde f ";
        QTest::newRow("first word's letter") << ser << "AB CDE F" << 2 << 1 << Range{0, 2};
        QTest::newRow("leading space: the first word") << ser << "AB CDE F" << 0 << 1 << Range{0, 2};
        QTest::newRow("a space: the word after it") << ser << "AB CDE F" << 3 << 2 << Range{3, 6};
        QTest::newRow("middle word") << ser << "AB CDE F" << 5 << 2 << Range{3, 6};
        QTest::newRow("last word, no space after it") << ser << "AB CDE F" << 8 << 3 << Range{7, 8};
        QTest::newRow("last word, a space after it") << ser << "AB CDE F " << 8 << 3 << Range{7, 8};
        QTest::newRow("the final space: no word") << ser << "AB CDE F" << 9 << 0 << Range{-1, -1};
        QTest::newRow("past the line") << ser << "AB CDE F" << 10 << 0 << Range{-1, -1};
        QTest::newRow("before the line") << ser << "AB CDE F" << -1 << 0 << Range{-1, -1};
        QTest::newRow("shown text shorter") << ser << "AB CDE" << 8 << 3 << Range{-1, -1};
    }
    void positionsAndRanges()
    {
        QFETCH(QString, ser);
        QFETCH(QString, shown);
        QFETCH(int, q);
        QFETCH(int, word);
        QFETCH(Range, range);
        QCOMPARE(SerMap::wordAt(ser, q), word);
        QCOMPARE(SerMap::shownRange(ser, shown, q), range);
    }

    void wordNumbersOutsideTheText()
    {
        QCOMPARE(SerMap::wordRange("AB CD", 0), (Range{-1, -1}));
        QCOMPARE(SerMap::wordRange("AB CD", 3), (Range{-1, -1}));
        QCOMPARE(SerMap::wordRange("", 1), (Range{-1, -1}));
    }

    // Every position of every word of the search form, as the result screens use it (the
    // verse with the space the rows add after it, and without): the range is that word of the
    // vowelled text, every letter and mark of it and nothing of its neighbours, and its letters
    // are the search word.
    void everyWordOfTheText()
    {
        TestEnv env;
        Dirs::set(env.storage(), QStringLiteral(QV_BINARY_DIR), env.documents());
        const QStringList ser = Dta::readLines(QStringLiteral("qrnSer.txt"));
        const QStringList ful = Dta::readLines(QStringLiteral("qrnFul.txt"));
        QVERIFY(ser.size() > int(Qrn::VERSES) && ful.size() > int(Qrn::VERSES));
        int words = 0;
        for (int v = 1; v <= int(Qrn::VERSES); ++v) {
            const QString& s = ser.at(v);
            const QStringList shownWords = ful.at(v).split(QLatin1Char(' '));
            for (const QString& shown : {ful.at(v), ful.at(v) + QLatin1Char(' ')}) {
                int k = 0;
                for (int q = 0; q + 1 < s.size(); ++q) {
                    if (s.at(q) == QLatin1Char(' '))
                        ++k;
                    const Range r = SerMap::shownRange(s, shown, q);
                    const QString where = QStringLiteral("%1, position %2").arg(v).arg(q);
                    QVERIFY2(r.first >= 0 && r.second > r.first && r.second <= shown.size(), qPrintable(where));
                    const QString w = shown.mid(r.first, r.second - r.first);
                    QVERIFY2(w == shownWords.value(k - 1), qPrintable(where));
                    QVERIFY2(!w.contains(QLatin1Char(' ')), qPrintable(where));
                    QVERIFY2(r.first == 0 || shown.at(r.first - 1) == QLatin1Char(' '), qPrintable(where));
                    QVERIFY2(r.second == shown.size() || shown.at(r.second) == QLatin1Char(' '), qPrintable(where));
                    QVERIFY2(Arabic::searchForm(w, where) == s.section(QLatin1Char(' '), k, k), qPrintable(where));
                }
                words += k;
            }
        }
        QVERIFY(words > 2 * 70000);
    }
};

QTEST_MAIN(TstSerMap)
#include "tst_ser_map.moc"
