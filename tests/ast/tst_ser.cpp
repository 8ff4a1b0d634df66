#include "SerPlain.h"
#include "TestEnv.h"
#include "ast/Dta.h"
#include "ast/Rut.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include <QRandomGenerator>
#include <QtTest>

namespace {
// A header-first search table of all 6236 verses: line 0 "0", every verse " x y " but those given.
QStringList serTable(const QMap<int, QString>& at)
{
    QStringList l{QStringLiteral("0")};
    for (int i = 1; i <= 6236; ++i)
        l.append(at.value(i, QStringLiteral(" x y ")));
    return l;
}

QList<unsigned> serRes()
{
    QList<unsigned> out;
    for (const QVariant& v : Sel::serRes)
        out.append(v.toUInt());
    return out;
}

// The Arabic hits of successive calls, each call's count.
QList<int> batches(const QStringList& terms, int calls)
{
    QList<int> out;
    for (int k = 0; k < calls; ++k) {
        const qsizetype before = Sel::serRes.size();
        Ser::ser(terms);
        out.append(int(Sel::serRes.size() - before));
    }
    return out;
}

QList<unsigned> ids(std::initializer_list<int> l)
{
    QList<unsigned> out;
    for (int i : l)
        out.append(unsigned(i));
    return out;
}
}

class TstSer : public QObject {
    Q_OBJECT
private slots:
    void init() { TestEnv::resetHolders(); }

    void terms_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("terms");
        QTest::newRow("one word") << "abc" << "abc" << QStringList{"abc"};
        QTest::newRow("one space off each end") << " abc " << "abc" << QStringList{"abc"};
        QTest::newRow("only one space off") << "  abc  " << " abc " << QStringList{"abc"};
        QTest::newRow("space, underscore, word") << " _abc" << "_abc" << QStringList{" abc"};
        QTest::newRow("whole word") << "_w_" << "_w_" << QStringList{" w "};
        QTest::newRow("word start") << "_w" << "_w" << QStringList{" w"};
        QTest::newRow("word end") << "w_" << "w_" << QStringList{"w "};
        QTest::newRow("adjacent words") << "a_b" << "a_b" << QStringList{"a b"};
        QTest::newRow("spaces split before underscores join") << "a_b c" << "a_b c" << QStringList{"a b", "c"};
        QTest::newRow("longest first") << "ab cde f" << "ab cde f" << QStringList{"cde", "ab", "f"};
        QTest::newRow("spaces do not count") << "ab_c abcd de" << "ab_c abcd de" << QStringList{"abcd", "ab c", "de"};
        QTest::newRow("ties keep the typed order") << "ab cd ef" << "ab cd ef" << QStringList{"ab", "cd", "ef"};
        // Terms with nothing but spaces would match every line.
        QTest::newRow("blank term dropped") << "a _" << "a _" << QStringList{"a"};
        QTest::newRow("two spaces give no empty term") << "a  b" << "a  b" << QStringList{"a", "b"};
        QTest::newRow("underscores and spaces only") << " _ __ _" << "_ __ _" << QStringList{};
        QTest::newRow("one space") << " " << "" << QStringList{};
        QTest::newRow("empty") << "" << "" << QStringList{};
    }
    void terms()
    {
        QFETCH(QString, query);
        QFETCH(QString, stored);
        QFETCH(QStringList, terms);
        QCOMPARE(Ser::getTrm(query), terms);
        QCOMPARE(Ser::getQry(query), stored);
        QCOMPARE(Ser::getTrm(stored), terms);
    }

    void hiToLowAndFormTerms()
    {
        QCOMPARE(Ser::hiToLow("ab c", "abc"), 0);
        QCOMPARE(Ser::hiToLow("abcd", "abc"), -1);
        QCOMPARE(Ser::hiToLow("abcd", "ab c"), -1);
        QCOMPARE(Ser::hiToLow("ab", " a b "), 0);
        QCOMPARE(Ser::hiToLow("a", "ab"), 1);
        QCOMPARE(Ser::rutTrm("ابا ابو"), (QStringList{" ابا ", " ابو "}));
        QCOMPARE(Ser::rutTrm("ابا  ابو "), (QStringList{" ابا ", " ابو "}));
        QCOMPARE(Ser::rutTrm(""), QStringList{});
    }

    // The Arabic search lists the verse id plus one, ten a call, resuming after the last hit.
    void arabicBatches_data()
    {
        QTest::addColumn<int>("hits");
        QTest::addColumn<QList<int>>("calls");
        QTest::newRow("23 hits") << 23 << QList<int>{10, 10, 3, 0, 0};
        QTest::newRow("exactly 10") << 10 << QList<int>{10, 0};
        QTest::newRow("none") << 0 << QList<int>{0, 0};
    }
    void arabicBatches()
    {
        QFETCH(int, hits);
        QFETCH(QList<int>, calls);
        QMap<int, QString> at;
        QList<unsigned> want;
        // Hits spread over the text, the last one the last verse; verse 11 directly follows
        // verse 10 (the hit after a tenth hit is not skipped).
        for (int k = 0; k < hits; ++k) {
            const int v = k == hits - 1 ? 6236 : k < 12 ? 1 + k : 100 * k;
            at[v] = " x qq y ";
            want.append(unsigned(v) + 1);
        }
        Dta::qrnSerAry = serTable(at);
        Ser::reset();
        QCOMPARE(Sel::serPge, 1u);
        const QStringList terms{"qq"};
        QCOMPARE(batches(terms, int(calls.size())), calls);
        QCOMPARE(serRes(), want);
        // A reset starts again from the first verse.
        Ser::reset();
        QCOMPARE(batches(terms, 1).value(0), std::min(hits, 10));
        // The finder takes the line to start after and keeps nothing.
        Ser::reset();
        QList<unsigned> found = Ser::find(terms, 0, 0);
        for (unsigned& v : found)
            ++v;
        QCOMPARE(found, want);
        QVERIFY(Sel::serRes.isEmpty());
        if (hits > 10)
            QCOMPARE(Ser::find(terms, want[9] - 1, 10), Ser::find(terms, 0, 0).mid(10, 10));
    }

    void arabicTerms_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<unsigned>>("verses");
        // 1: first word, 2: last word, 3: inside a word, 4 and 5: both words, apart or together.
        QTest::newRow("whole word at either edge") << "_من_" << ids({1, 2});
        QTest::newRow("word start") << "_من" << ids({1, 2, 5});
        QTest::newRow("word end") << "من_" << ids({1, 2});
        QTest::newRow("anywhere") << "من" << ids({1, 2, 3, 5});
        QTest::newRow("both, any order") << "قال کتب" << ids({4, 5});
        QTest::newRow("adjacent in order") << "قال_کتب" << ids({5});
        QTest::newRow("adjacent, other order") << "کتب_قال" << ids({});
        QTest::newRow("blank terms find nothing") << " _ _" << ids({});
    }
    void arabicTerms()
    {
        QStringList terms;
        QFETCH(QString, query);
        QFETCH(QList<unsigned>, verses);
        Dta::qrnSerAry = serTable({{1, " من قبل "}, {2, " قبل من "}, {3, " امنوا "}, {4, " کتب ثم قال "},
                                   {5, " قال کتب منهم "}});
        Ser::reset();
        terms = Ser::getTrm(query);
        Ser::ser(terms);
        QList<unsigned> want;
        for (unsigned v : verses)
            want.append(v + 1);
        QCOMPARE(serRes(), want);
    }

    // Translations: line N-1 holds verse N; edges and punctuation are not word boundaries.
    void translations()
    {
        QStringList terms;
        Dta::qrnEnRaw = QStringList{"god is one", "the god of all", "by god.", " and god ", "godly", ""};
        Dta::qrnFaRaw = QStringList{"خدا یکی است", "به نام خدا", "خداوند"};
        QString q = "_god_";
        terms = Ser::getTrm(q);
        Ser::serEn(terms);
        QCOMPARE(Ser::resEnVerIds, ids({2, 4}));
        terms = QStringList{"god"};
        Ser::serEn(terms);
        QCOMPARE(Ser::resEnVerIds, ids({1, 2, 3, 4, 5}));
        terms = QStringList{"god", "all"};
        Ser::serEn(terms);
        QCOMPARE(Ser::resEnVerIds, ids({2}));
        terms = QStringList{"خدا"};
        Ser::serFa(terms);
        QCOMPARE(Ser::resFaVerIds, ids({1, 2, 3}));
        terms = QStringList{"خدا "};
        Ser::serFa(terms);
        QCOMPARE(Ser::resFaVerIds, ids({1}));
        // No terms: nothing, and the earlier list is gone.
        terms.clear();
        Ser::serFa(terms);
        QVERIFY(Ser::resFaVerIds.isEmpty());
        // Line 6236 and beyond are not verses (the data set's notice lines follow the last verse).
        QStringList big(6236, "a");
        big << "god" << "# god";
        Dta::qrnEnRaw = big;
        terms = QStringList{"god"};
        Ser::serEn(terms);
        QVERIFY(Ser::resEnVerIds.isEmpty());
        Dta::qrnEnRaw[6235] = "god";
        Ser::serEn(terms);
        QCOMPARE(Ser::resEnVerIds, ids({6236}));
    }

    // Root forms: any form, each verse once with the first form in list order that it holds.
    void rootForms()
    {
        QStringList terms;
        Dta::qrnSerAry = serTable({{1, " کتب الکتاب "}, {2, " قال الکتاب کتب "}, {3, " کتبوا "}, {6236, " کتب "},
                                   // lines that are not padded single-spaced words are tested as text
                                   {7, "کتب  قال"}, {8, "  کتب "}});
        terms = Ser::rutTrm("الکتاب کتب");
        Ser::serRut(terms);
        QCOMPARE(Ser::rutResVerIds, ids({2, 3, 9, 6237}));
        QCOMPARE(Ser::rutResWrdRaw, (QStringList{" الکتاب ", " الکتاب ", " کتب ", " کتب "}));
        const auto plain = Plain::serRut(terms);
        QCOMPARE(Ser::rutResVerIds, plain.first);
        QCOMPARE(Ser::rutResWrdRaw, plain.second);
        // A form that is not a padded word is tested as text.
        terms = QStringList{"کتب", " قال "};
        Ser::serRut(terms);
        QCOMPARE(Ser::rutResVerIds, Plain::serRut(terms).first);
        QCOMPARE(Ser::rutResWrdRaw, Plain::serRut(terms).second);
    }

    // The row's root belongs to the word in which the term's own first occurrence starts.
    void rowRoot_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("root");
        QTest::newRow("bare term inside a word") << "من" << "امن";
        QTest::newRow("word start skips the earlier inner match") << " من" << "من";
        QTest::newRow("whole word") << " قبل " << "قبل";
        QTest::newRow("two words: the first") << "من قبل" << "من";
        QTest::newRow("missing term") << "zz" << "";
    }
    void rowRoot()
    {
        QFETCH(QString, term);
        QFETCH(QString, root);
        QCOMPARE(Ser::rowRut(" امنوا من قبل ", "امن من قبل", term), root);
        // A root line shorter than the search line gives no root for the missing word.
        QCOMPARE(Ser::rowRut(" امنوا من قبل ", "امن", " قبل "), QString());
    }

    // Out-of-range lines and short tables: no hit and no read past a table's end.
    void shortTables()
    {
        QStringList terms;
        terms = QStringList{"a"};
        Dta::qrnSerAry = QStringList{"0", " a ", ""};
        Ser::reset();
        Ser::ser(terms);
        QCOMPARE(serRes(), ids({2}));
        Ser::serRut(terms);
        QCOMPARE(Ser::rutResVerIds, ids({2}));
        Dta::qrnSerAry.clear();
        Ser::reset();
        Ser::ser(terms);
        Ser::serRut(terms);
        QVERIFY(Sel::serRes.isEmpty() && Ser::rutResVerIds.isEmpty());
        Dta::qrnEnRaw = QStringList{""};
        Ser::serEn(terms);
        QVERIFY(Ser::resEnVerIds.isEmpty());
        Dta::qrnFaRaw.clear();
        Ser::serFa(terms);
        QVERIFY(Ser::resFaVerIds.isEmpty());
        // An empty term matches every line, as text does; a term with a line feed matches none.
        Dta::qrnEnRaw = QStringList{"a", "b"};
        terms = QStringList{""};
        Ser::serEn(terms);
        QCOMPARE(Ser::resEnVerIds, ids({1, 2}));
        terms = QStringList{"a\nb"};
        Ser::serEn(terms);
        QVERIFY(Ser::resEnVerIds.isEmpty());
    }

    // The engine follows a table that changed between two searches (read again, edited, sorted).
    void tableChanges()
    {
        QStringList terms;
        Dta::qrnEnRaw = QStringList{"a", "b", "c"};
        terms = QStringList{"b"};
        Ser::serEn(terms);
        QCOMPARE(Ser::resEnVerIds, ids({2}));
        Dta::qrnEnRaw[0] = "b";
        Ser::serEn(terms);
        QCOMPARE(Ser::resEnVerIds, ids({1, 2}));
        std::sort(Dta::qrnEnRaw.begin(), Dta::qrnEnRaw.end(), std::greater<>());
        Ser::serEn(terms);
        QCOMPARE(Ser::resEnVerIds, ids({2, 3}));
        Dta::qrnEnRaw = QStringList{"x", "b"};
        Ser::serEn(terms);
        QCOMPARE(Ser::resEnVerIds, ids({2}));
        // A term is looked for by its rarest letter, wherever that letter stands in it.
        Dta::qrnEnRaw = QStringList{"qab", "aaq", "aqa", "qqq"};
        for (const char* t : {"qa", "aq", "qab", "aaq", "qq", "q", "aqaq", "ab"}) {
            terms = QStringList{t};
            Ser::serEn(terms);
            QCOMPARE(Ser::resEnVerIds, Plain::serTr(Dta::qrnEnRaw, terms));
        }
        // A table whose lines hold line feeds is searched line by line.
        Dta::qrnEnRaw = QStringList{"a\nb", "b"};
        terms = QStringList{"a\nb"};
        Ser::serEn(terms);
        QCOMPARE(Ser::resEnVerIds, ids({1}));
    }

    void verseIds()
    {
        Dta::qrnChpTtlVer = Plain::realLines("qrnChpTtlVer.txt");
        QVERIFY(Dta::qrnChpTtlVer.size() > 114);
        struct {
            unsigned id, chp, ver;
        } rows[] = {{1, 1, 1}, {7, 1, 7}, {8, 2, 1}, {293, 2, 286}, {294, 3, 1}, {6236, 114, 6}, {6237, 0, 0}};
        for (const auto& r : rows) {
            QCOMPARE(Ser::getChpNum(r.id), r.chp);
            QCOMPARE(Ser::getVerNum(r.id), r.ver);
            if (r.chp)
                QCOMPARE(Ser::getVerID(r.chp, r.ver), r.id);
        }
        QCOMPARE(Ser::verIdIn(114, 6), 6236u);
        QCOMPARE(Ser::verIdIn(1, 8), 0u);
        QCOMPARE(Ser::verIdIn(115, 1), 0u);
        QCOMPARE(Ser::verIdIn(0, 1), 0u);
        QCOMPARE(Ser::verIdIn(2, 0), 0u);
        Dta::qrnChpTtlVer.clear();
        QCOMPARE(Ser::getChpNum(1), 0u);
        QCOMPARE(Ser::verIdIn(1, 1), 0u);
    }

    // The engine against the plain rules on the shipped data set, on queries drawn from its text.
    void realDataAgainstPlain()
    {
        QStringList terms;
        Dta::qrnSerAry = Plain::realLines("qrnSer.txt");
        Dta::qrnEnRaw = Plain::realLines("qrnEnRaw.txt");
        Dta::qrnFaRaw = Plain::realLines("qrnFaRaw.txt");
        Dta::rutRef = Plain::realLines("rutRef.txt");
        QVERIFY(Dta::qrnSerAry.size() > 6236 && Dta::qrnSerAry[0] == "0");
        QVERIFY(Dta::qrnEnRaw.size() >= 6236 && Dta::qrnFaRaw.size() >= 6236 && !Dta::rutRef.isEmpty());
        QRandomGenerator rnd(20261228);
        // A query made of a verse's words: a piece of a word, a word with underscores at either
        // edge, two words joined or apart.
        auto query = [&rnd](const QString& line) {
            const QStringList w = line.split(' ', Qt::SkipEmptyParts);
            if (w.isEmpty())
                return QString("zz");
            const int k = int(rnd.bounded(int(w.size())));
            const QString a = w[k], b = w[(k + 1) % w.size()];
            switch (rnd.bounded(6)) {
            case 0: {
                const int from = int(rnd.bounded(int(a.size())));
                return a.mid(from, 1 + int(rnd.bounded(int(a.size()) - from)));
            }
            case 1: return "_" + a + "_";
            case 2: return "_" + a;
            case 3: return a + "_";
            case 4: return a + "_" + b;
            default: return b + " " + a.left(2);
            }
        };
        for (int n = 0; n < 300; ++n) {
            QString q = query(Dta::qrnSerAry[1 + int(rnd.bounded(6236))]);
            terms = Ser::getTrm(q);
            Ser::reset();
            for (int guard = 0; guard < 700; ++guard) {
                const qsizetype before = Sel::serRes.size();
                Ser::ser(terms);
                if (Sel::serRes.size() == before)
                    break;
            }
            QCOMPARE(serRes(), Plain::ser(terms));
        }
        for (int n = 0; n < 150; ++n) {
            QString q = query(Dta::qrnEnRaw[int(rnd.bounded(6236))]);
            terms = Ser::getTrm(q);
            Ser::serEn(terms);
            QCOMPARE(Ser::resEnVerIds, Plain::serTr(Dta::qrnEnRaw, terms));
            q = query(Dta::qrnFaRaw[int(rnd.bounded(6236))]);
            terms = Ser::getTrm(q);
            Ser::serFa(terms);
            QCOMPARE(Ser::resFaVerIds, Plain::serTr(Dta::qrnFaRaw, terms));
        }
        for (int n = 0; n < 100; ++n) {
            const QString line = Dta::rutRef[int(rnd.bounded(int(Dta::rutRef.size())))];
            const QString root = line.section(',', 1, 1);
            if (root.isEmpty())
                continue;
            QVERIFY(Rut::contains(root));
            terms = Ser::rutTrm(Rut::getWrds(root));
            if (n % 4 == 0)
                std::reverse(terms.begin(), terms.end());
            Ser::serRut(terms);
            const auto plain = Plain::serRut(terms);
            QCOMPARE(Ser::rutResVerIds, plain.first);
            QCOMPARE(Ser::rutResWrdRaw, plain.second);
        }
    }
};

QTEST_GUILESS_MAIN(TstSer)
#include "tst_ser.moc"
