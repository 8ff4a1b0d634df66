#include "SerPlain.h"
#include "TestEnv.h"
#include "ast/Dta.h"
#include "ast/Rut.h"
#include "ast/Wrd.h"
#include <QtTest>

namespace {
// The dictionary rules applied to the lines as they stand, each line split again.
QStringList plainNxtChr(const QString& pfx)
{
    QStringList out;
    for (const QString& l : Dta::rutRef) {
        const QStringList f = l.split(',');
        if (f.size() < 2 || f[1].isEmpty() || !f[1].startsWith(pfx))
            continue;
        out.append(f[1].size() == pfx.size() ? QString() : QString(f[1][pfx.size()]));
    }
    std::sort(out.begin(), out.end());
    for (int i = 0; i + 1 < out.size();)
        if (out[i] == out[i + 1])
            out.removeAt(i);
        else
            ++i;
    return out;
}

QString plainWrds(const QString& rut, int* ttl)
{
    for (const QString& l : Dta::rutRef) {
        const QStringList f = l.split(',');
        if (f.size() >= 2 && !f[1].isEmpty() && f[1].startsWith(rut)) {
            *ttl = f[0].toInt();
            return f.value(2);
        }
    }
    *ttl = 0;
    return {};
}

const QStringList DICT{"3,ابب,ابا", "5,ابد,ابدا الابد", "2,ابدل,ابدل", "9,بدل,بدل تبدیل", "x,بدو,بدا", "7", "4,,",
                       "6,تب", ""};
}

class TstRut : public QObject {
    Q_OBJECT
private slots:
    void init() { TestEnv::resetHolders(); }

    void nextLetters_data()
    {
        QTest::addColumn<QString>("pfx");
        QTest::addColumn<QStringList>("next");
        QTest::newRow("empty prefix: each first letter once") << "" << QStringList{"ا", "ب", "ت"};
        QTest::newRow("a root and longer roots") << "ابد" << QStringList{"", "ل"};
        QTest::newRow("inner prefix") << "اب" << QStringList{"ب", "د"};
        QTest::newRow("whole root only") << "بدل" << QStringList{""};
        QTest::newRow("no root begins so") << "زز" << QStringList{};
        QTest::newRow("longer than any root") << "ابدلی" << QStringList{};
    }
    void nextLetters()
    {
        QFETCH(QString, pfx);
        QFETCH(QStringList, next);
        Dta::rutRef = DICT;
        QCOMPARE(Rut::nxtChr(pfx), next);
        QCOMPARE(Rut::nxtChr(pfx), plainNxtChr(pfx));
    }

    void lookups()
    {
        Dta::rutRef = DICT;
        QVERIFY(Rut::contains("ابد"));
        QVERIFY(!Rut::contains("اب"));  // only the beginning of roots
        QVERIFY(!Rut::contains("ابى")); // a letter the dictionary does not use
        QVERIFY(!Rut::contains(""));    // lines without a root are no entries
        QVERIFY(Rut::contains("تب"));   // an entry without forms
        QCOMPARE(Rut::getTtl("ابد"), 5); // its own entry, not the longer root's
        QCOMPARE(Rut::getWrds("ابد"), QString("ابدا الابد"));
        QCOMPARE(Rut::getTtl("ابدل"), 2);
        QCOMPARE(Rut::getTtl("زز"), 0);
        QCOMPARE(Rut::getWrds("زز"), QString());
        QCOMPARE(Rut::getTtl("بدو"), 0); // a count that is not a number
        QCOMPARE(Rut::getWrds("بدو"), QString("بدا"));
        QCOMPARE(Rut::getWrds("تب"), QString());
        // A changed table is read again.
        Dta::rutRef = QStringList{"8,زز,ززا"};
        QVERIFY(Rut::contains("زز") && !Rut::contains("ابد"));
        QCOMPARE(Rut::getTtl("زز"), 8);
        Dta::rutRef.clear();
        QVERIFY(Rut::nxtChr("").isEmpty());
        QVERIFY(!Rut::contains("زز"));
    }

    // The answers on the shipped dictionary equal those of the plain rules, for every prefix of
    // every root.
    void realDictionary()
    {
        Dta::rutRef = Plain::realLines("rutRef.txt");
        QVERIFY(Dta::rutRef.size() > 1000);
        QSet<QString> prefixes{QString()};
        for (const QString& l : Dta::rutRef) {
            const QString r = l.section(',', 1, 1);
            for (int n = 1; n <= r.size(); ++n)
                prefixes.insert(r.left(n));
        }
        for (const QString& p : prefixes) {
            QCOMPARE(Rut::nxtChr(p), plainNxtChr(p));
            int ttl = -1;
            const QString w = plainWrds(p, &ttl);
            QCOMPARE(Rut::getWrds(p), w);
            QCOMPARE(Rut::getTtl(p), ttl);
        }
    }

    void keyWordLines()
    {
        // Blank lines, also a final line break, are no key words.
        const QString text = "a@a@ابب@a-b-b@3@x@x@1:1@فا@en\n\n  \nb@b@ابد\n";
        QCOMPARE(Wrd::lines(text), (QStringList{"a@a@ابب@a-b-b@3@x@x@1:1@فا@en", "b@b@ابد"}));
        TestEnv env;
        env.putData("qrnWrd.txt", text.toUtf8());
        Wrd::load();
        QCOMPARE(Dta::qrnWrd.size(), 2);
        QCOMPARE(Wrd::contains("ابد"), 2);
        // An entry of fewer than ten fields gives empty ones; a line outside the table, all empty.
        QCOMPARE(Wrd::flds(2), (QStringList{"b", "b", "ابد", "", "", "", "", "", "", ""}));
        QCOMPARE(Wrd::flds(1).value(9), QString("en"));
        QCOMPARE(Wrd::flds(0), QStringList(10));
        QCOMPARE(Wrd::flds(3), QStringList(10));
    }

    void keyWordLookup()
    {
        Dta::qrnWrd = QStringList{"b@b@ابد", "a@a@ابب", "c@c", "", "d@d@ابب"};
        QCOMPARE(Wrd::contains("ابب"), 2);
        QCOMPARE(Wrd::contains("ابد"), 1);
        QCOMPARE(Wrd::contains("زز"), -1);
        QCOMPARE(Wrd::contains(""), -1); // lines without a root field match nothing
        // Sorted in place, the line numbers follow the new order.
        std::sort(Dta::qrnWrd.begin(), Dta::qrnWrd.end());
        QCOMPARE(Dta::qrnWrd.indexOf("a@a@ابب") + 1, Wrd::contains("ابب"));
        QCOMPARE(Dta::qrnWrd.indexOf("b@b@ابد") + 1, Wrd::contains("ابد"));
        Dta::qrnWrd.clear();
        QCOMPARE(Wrd::contains("ابب"), -1);
    }
};

QTEST_GUILESS_MAIN(TstRut)
#include "tst_rut.moc"
