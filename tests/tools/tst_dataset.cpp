// The data set as the build writes it into <build>/dta: the invariants the app's readers rely on.
#include "plat/Dirs.h"
#include "ast/Dta.h"
#include "ast/Qrn.h"
#include "ast/Qry.h"
#include "ast/Ssn.h"
#include "ast/Tmp.h"
#include <QtTest>

namespace {
const QString DTA = QStringLiteral(QV_BUILD_DIR "/dta/");
// The letters that qrnSer.txt and qrnRut.txt may hold besides the space. They are the Persian
// forms, so an Arabic yeh or kaf in those files fails the test.
const QString LETTERS = QStringLiteral("ابتثجحخدذرزسشصضطظعغفقکلمنوهیء");
const QByteArray BOM("\xEF\xBB\xBF");

// A missing file and an empty one both give an empty array, so one check for emptiness covers
// both.
QByteArray bytes(const QString& name)
{
    QFile f(DTA + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList lines(const QString& name)
{
    // The BOM is removed because it would otherwise stick to the first line, making the header
    // differ from "0" and the first number of rutRef.txt unreadable. The split keeps empty
    // elements, so a newline at the end of the file adds one empty line.
    QByteArray b = bytes(name);
    if (b.startsWith(BOM))
        b.remove(0, BOM.size());
    return QString::fromUtf8(b).split('\n');
}

// The verse lines of a line table: after the header line "0" (header-first) or from line 0
// (plain), 6236 of them; what follows is an empty line and a notice of "#" lines, or nothing.
QStringList verses(const QString& name, bool headerFirst, QString* error)
{
    // Verse id n ends up at index n - 1 of the result, whichever layout the file has. The list is
    // returned even when something is wrong, and error keeps the last problem found, since each
    // check overwrites the one before.
    const QStringList all = lines(name);
    const int first = headerFirst ? 1 : 0;
    if (headerFirst && all.value(0) != QLatin1String("0"))
        *error = name + ": line 0 is not \"0\"";
    if (all.size() < first + int(Qrn::VERSES))
        *error = name + QStringLiteral(": only %1 lines").arg(all.size());
    const QStringList out = all.mid(first, Qrn::VERSES);
    for (qsizetype i = 0; i < out.size(); ++i)
        if (out[i].trimmed().isEmpty())
            *error = name + QStringLiteral(": verse %1 is empty").arg(i + 1);
    // A file that ends with a newline right after the last verse leaves one empty element here,
    // which passes as the notice's empty line with no notice after it.
    const QStringList rest = all.mid(first + Qrn::VERSES);
    if (!rest.isEmpty() && rest.first() != QString())
        *error = name + ": a line after the last verse that is not the notice's empty line";
    for (qsizetype i = 1; i < rest.size(); ++i)
        if (!rest[i].startsWith('#'))
            *error = name + ": a notice line that does not begin with #";
    return out;
}

QStringList verses(const QString& name, bool headerFirst)
{
    // For tests that need the lines rather than the diagnosis: any problem gives an empty list, so
    // the caller's comparison with Qrn::VERSES fails, and the reason goes to the log.
    QString error;
    const QStringList out = verses(name, headerFirst, &error);
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return error.isEmpty() ? out : QStringList();
}

// Looks for the Arabic yeh (U+064A), the Arabic kaf (U+0643) and alef maksura (U+0649). Persian
// text writes U+06CC and U+06A9 instead; the two sets can look alike on screen but do not compare
// equal, so a mixed text would break searches.
bool arabicYaOrKaf(const QString& s) { return s.contains(QChar(0x064A)) || s.contains(QChar(0x0643)) || s.contains(QChar(0x0649)); }

QPair<unsigned, unsigned> verse(const QString& cv)
{
    // "112|1" gives {112, 1}; a part that is missing or not a number gives 0.
    const QStringList p = cv.split('|');
    return {p.value(0).toUInt(), p.value(1).toUInt()};
}

// The verse before a verse (chapter, verse), across chapters.
QPair<unsigned, unsigned> before(QPair<unsigned, unsigned> v)
{
    // Verse 5 of a chapter gives verse 4, and verse 1 of chapter 3 gives the last verse of chapter
    // 2. The very first verse has no predecessor, so callers pass the starts of the second and
    // later ranges.
    if (v.second > 1)
        return {v.first, v.second - 1};
    return {v.first - 1, Qrn::ttlVer(v.first - 1)};
}
}

// Each test slot checks one group of built files, partly from the raw bytes and partly through the
// app's own readers in Dta and Qrn. The raw view catches what a reader might hide, such as a BOM
// or a carriage return, and the reader view shows that the app accepts the file.
class TstDataset : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;

private slots:
    void initTestCase()
    {
        QVERIFY(tmp.isValid());
        QDir().mkpath(tmp.path() + "/storage");
        QDir().mkpath(tmp.path() + "/documents");
        // The storage is a new empty folder, so no file of the update folder can stand in for a
        // built one. The roots are set before Dta::reset() and before any test reads a table.
        Dirs::set(tmp.path() + "/storage", QStringLiteral(QV_BUILD_DIR), tmp.path() + "/documents");
        Dta::reset();
        // One file stands for the whole set here. A failure in initTestCase() makes Qt Test skip
        // the tests, which gives one clear message instead of a failure for each file.
        QVERIFY2(QFile::exists(DTA + "qrnFul.txt"), "the data set is not built");
    }
    void cleanupTestCase() { Dirs::set({}, {}, {}); }

    // The kind selects which of the reader's acceptance checks presence() applies. A "chapter" row
    // names a folder rather than a file, and the test adds the number and the ending for 1 to 114.
    void presence_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        for (const char* x : {"qrnChp.xml", "qrnSsn.xml", "qryDta.xml", "qrnJoz.xml"})
            QTest::newRow(x) << QString(x) << "xml";
        for (const char* z : {"qrnFul.txt", "qrnSer.txt", "qrnRut.txt", "pkgSizSsn.txt", "pkgSizVer.txt"})
            QTest::newRow(z) << QString(z) << "zero";
        for (const char* a : {"tmpEn.txt", "qrnChpTtlVer.txt", "qrnChpTtlSsn.txt", "qrnSadJoz.txt", "qrnSadPge.txt", "qrnEnRaw.txt",
                              "qrnFaRaw.txt", "rutRef.txt", "qrnPge.txt", "qrnEn.txt", "sel1Fa.txt", "sel1En.txt", "keyVer.txt"})
            QTest::newRow(a) << QString(a) << "any";
        QTest::newRow("qrn/<n>.txt") << QString("qrn/") << "chapter";
        QTest::newRow("qrn/en/<n>.txt") << QString("qrn/en/") << "chapter";
    }
    void presence()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        if (kind == "chapter") {
            for (unsigned c = 1; c <= 114; ++c) {
                const QString file = name + QString::number(c) + ".txt";
                QVERIFY2(Dta::hasChp(Dta::readFields(file), c), qPrintable(file));
                // Lines are split at "\n" alone, so a carriage return would stay at the end of a
                // line and spoil comparisons.
                QVERIFY2(!bytes(file).contains('\r'), qPrintable(file));
            }
            return;
        }
        QVERIFY2(!bytes(name).isEmpty(), "missing or empty");
        QVERIFY(!bytes(name).contains('\r'));
        if (kind == "xml")
            QVERIFY(Dta::has(Dta::readXml(name)));
        else if (kind == "zero")
            QVERIFY(Dta::hasZero(Dta::readLines(name)));
        else
            QVERIFY(Dta::hasAny(Dta::readLines(name)));
    }

    // The package size estimates: a size for every chapter, the complete commentary's larger
    // than the summary's, and the long chapters larger than the short ones.
    void packageSizes()
    {
        const QStringList taf = Dta::readLines("pkgSizSsn.txt"), ver = Dta::readLines("pkgSizVer.txt");
        // Element 0 is not a chapter, which makes 115 elements for 114 chapters and lets the
        // chapter number serve as the index.
        QCOMPARE(taf.size(), 115);
        QCOMPARE(ver.size(), 115);
        for (int c = 1; c <= 114; ++c) {
            bool okT = false, okV = false;
            const double t = taf[c].toDouble(&okT), v = ver[c].toDouble(&okV);
            QVERIFY2(okT && okV && v > 0 && t > v, qPrintable(QString::number(c)));
        }
        // A coarse check that sizes belong to the right chapters: the long chapter 2 must come out
        // more than ten times the very short chapter 108, which a shifted or constant table would
        // not give.
        QVERIFY(taf[2].toDouble() > 10 * taf[108].toDouble());
    }

    void verseTables_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("headerFirst");
        QTest::addColumn<bool>("bom");
        // The two flags vary separately: qrnEn.txt has the header line but no BOM, and the raw
        // translations have neither.
        QTest::newRow("qrnFul.txt") << "qrnFul.txt" << true << true;
        QTest::newRow("qrnSer.txt") << "qrnSer.txt" << true << true;
        QTest::newRow("qrnRut.txt") << "qrnRut.txt" << true << true;
        QTest::newRow("qrnEnRaw.txt") << "qrnEnRaw.txt" << false << false;
        QTest::newRow("qrnEn.txt") << "qrnEn.txt" << true << false;
        QTest::newRow("qrnFaRaw.txt") << "qrnFaRaw.txt" << false << false;
    }
    void verseTables()
    {
        QFETCH(QString, name);
        QFETCH(bool, headerFirst);
        QFETCH(bool, bom);
        QCOMPARE(bytes(name).startsWith(BOM), bom);
        QString error;
        // The overload with an error argument is used so that a wrong count and a wrong line are
        // reported as separate failures, the second with its text.
        QCOMPARE(verses(name, headerFirst, &error).size(), qsizetype(Qrn::VERSES));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void wordAlignment()
    {
        const QStringList ful = verses("qrnFul.txt", true), ser = verses("qrnSer.txt", true), rut = verses("qrnRut.txt", true);
        QCOMPARE(ful.size(), qsizetype(Qrn::VERSES));
        QCOMPARE(ser.size(), ful.size());
        QCOMPARE(rut.size(), ful.size());
        for (qsizetype v = 0; v < ful.size(); ++v) {
            const QString where = QStringLiteral("verse id %1").arg(v + 1);
            // With no space at the ends and no double space, split(' ') yields no empty elements,
            // so the number of elements is the number of words.
            QVERIFY2(!ful[v].startsWith(' ') && !ful[v].endsWith(' ') && !ful[v].contains("  "), qPrintable(where));
            QVERIFY2(!rut[v].startsWith(' ') && !rut[v].endsWith(' ') && !rut[v].contains("  "), qPrintable(where));
            // The search line is padded with one space at each end, so a whole word can be found
            // as " word " even when it is the first or the last of its verse.
            QVERIFY2(ser[v].size() > 2 && ser[v].startsWith(' ') && ser[v].endsWith(' ') && !ser[v].contains("  "), qPrintable(where));
            // A verse of four words gives 4 elements in qrnFul.txt, 6 in the padded search line
            // and 4 in the root line. Equal counts are what let a word number found in one file be
            // used in the others.
            const qsizetype words = ful[v].split(' ').size();
            QVERIFY2(ser[v].split(' ').size() == words + 2, qPrintable(where)); // the padding gives two empty elements
            QVERIFY2(rut[v].split(' ').size() == words, qPrintable(where));
            for (QChar c : ser[v])
                QVERIFY2(c == ' ' || LETTERS.contains(c), qPrintable(where + ": qrnSer.txt holds " + QString(c)));
            for (QChar c : rut[v])
                QVERIFY2(c == ' ' || LETTERS.contains(c), qPrintable(where + ": qrnRut.txt holds " + QString(c)));
        }
        // Verse 1 has four words, word 1 being element 0 of the root line and element 1 of the search line.
        QCOMPARE(ful[0].split(' ').size(), 4);
        QCOMPARE(ser[0].split(' ').value(1), QString("بسم"));
        QCOMPARE(rut[0].split(' ').value(0), QString("سمو"));
        // The examples of the search form: الصَّلاةَ and أُولٰئِكَ (2:3, 2:5).
        QVERIFY(ser[9].contains(" الصلات "));
        // Chapter 1 has seven verses, so 2:3 is verse id 10 at index 9 and 2:5 is id 12 at index
        // 11.
        QVERIFY(ser[11].startsWith(" اولءک "));
    }

    void rootDictionary()
    {
        const QStringList ser = verses("qrnSer.txt", true), rut = verses("qrnRut.txt", true);
        // This input has one line for each verse and one character for each word; "1" marks a word
        // that has a root. It serves as an independent source for the counts in rutRef.txt.
        QFile f(QStringLiteral(QV_DTATOOL_INPUTS "/rooted.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList rooted = QString::fromUtf8(f.readAll()).split('\n');
        QCOMPARE(rooted.size(), rut.size());

        QVERIFY(bytes("rutRef.txt").startsWith(BOM));
        QMap<QString, int> count;
        QMap<QString, QStringList> forms;
        QString previous;
        for (const QString& line : lines("rutRef.txt")) {
            const QStringList f = line.split(',');
            QCOMPARE(f.size(), 3);
            bool ok = false;
            QVERIFY(f[0].toInt(&ok) > 0 && ok);
            // The strict comparison also rules out a root listed twice, so the maps below lose no
            // line to a repeated key.
            QVERIFY2(previous.isEmpty() || previous < f[1], qPrintable(previous + " before " + f[1])); // UTF-16 order
            for (QChar c : f[1])
                QVERIFY(LETTERS.contains(c));
            previous = f[1];
            count[f[1]] = f[0].toInt();
            forms[f[1]] = f[2].split(' ');
            // The forms must already equal their sorted copy without duplicates, so both a wrong
            // order and a repeated form fail here.
            QStringList sorted = forms[f[1]];
            sorted.sort();
            sorted.removeDuplicates();
            QCOMPARE(sorted, forms[f[1]]);
        }
        // Count and forms are those of the words that have the root.
        QMap<QString, int> seen;
        QMap<QString, QSet<QString>> seenForms;
        int rootedWords = 0, sum = 0;
        for (qsizetype v = 0; v < rut.size(); ++v) {
            // The padding is cut off the search line first, so that s[w], r[w] and rooted[v][w]
            // speak of the same word.
            const QStringList r = rut[v].split(' '), s = ser[v].mid(1, ser[v].size() - 2).split(' ');
            QCOMPARE(rooted[v].size(), r.size());
            for (qsizetype w = 0; w < r.size(); ++w) {
                if (rooted[v][w] == '1') {
                    ++rootedWords;
                    ++seen[r[w]];
                    seenForms[r[w]].insert(s[w]);
                }
                // A root line's entry that is not the word's search form is a root of the dictionary.
                if (r[w] != s[w])
                    QVERIFY2(count.contains(r[w]), qPrintable(r[w]));
            }
        }
        // This direction shows that each dictionary entry has the count and the forms found in the
        // verses. The two totals after the loop cover the other direction: a root met in the
        // verses but absent from the dictionary would make them differ.
        for (auto it = count.cbegin(); it != count.cend(); ++it) {
            sum += it.value();
            QCOMPARE(seen.value(it.key()), it.value());
            QCOMPARE(QSet<QString>(forms[it.key()].cbegin(), forms[it.key()].cend()), seenForms.value(it.key()));
        }
        QCOMPARE(sum, rootedWords);
        QCOMPARE(count.size(), seen.size());
    }

    // The key-word table as the key-word screens read it: sixty words of ten fields, each root an
    // entry of the root dictionary with the same count, each sample verse a verse that holds a
    // word of the root, the names distinct so that sorting them gives one order.
    void keyWords()
    {
        QVERIFY(!bytes("qrnWrd.txt").startsWith(BOM));
        const QStringList table = Dta::readLines("qrnWrd.txt");
        QVERIFY(Dta::hasAny(table));
        QCOMPARE(table.size(), 60);
        QMap<QString, QString> count;
        for (const QString& line : lines("rutRef.txt"))
            count[line.section(',', 1, 1)] = line.section(',', 0, 0);
        const QStringList rut = verses("qrnRut.txt", true);
        QSet<QString> fa, en, roots;
        for (const QString& entry : table) {
            const QStringList f = entry.split('@');
            QCOMPARE(f.size(), 10);
            for (const QString& field : f)
                QVERIFY2(!field.trimmed().isEmpty(), qPrintable(entry));
            QVERIFY2(count.contains(f[2]), qPrintable(f[2]));
            QCOMPARE(f[4], count[f[2]]);
            // The field spells the root with hyphens between its letters, so a root of three
            // letters has two hyphens.
            QCOMPARE(f[3].count('-'), f[2].size() - 1);
            const QStringList cv = f[7].split(':');
            QCOMPARE(cv.size(), 2);
            const unsigned c = cv[0].toUInt(), v = cv[1].toUInt();
            // The chapter is checked first, and && stops there, so Qrn::ttlVer() is not asked
            // about a chapter out of range.
            QVERIFY2(c >= 1 && c <= 114 && v >= 1 && v <= Qrn::ttlVer(c), qPrintable(f[7]));
            // The verse id is the verse number plus the lengths of the chapters before it: 2:3
            // gives 3 + 7 = 10, which is element 9 of the root lines.
            unsigned id = v;
            for (unsigned k = 1; k < c; ++k)
                id += Qrn::ttlVer(k);
            // The sample is compared with whole elements of the root line, so a root that is
            // merely part of a longer one does not count.
            QVERIFY2(rut.value(id - 1).split(' ').contains(f[2]), qPrintable(f[7] + " " + f[2]));
            for (int i : {0, 5, 8})
                QVERIFY(!arabicYaOrKaf(f[i]));
            fa.insert(f[0]);
            en.insert(f[1]);
            roots.insert(f[2]);
        }
        // A set drops duplicates, so sixty elements from sixty rows mean that no Persian name,
        // English name or root is repeated.
        QCOMPARE(fa.size(), 60);
        QCOMPARE(en.size(), 60);
        QCOMPARE(roots.size(), 60);
    }

    void juzAndPages()
    {
        Dta::loadStart();
        // Element 0 is a placeholder again: 30 parts and 604 pages start at index 1.
        QCOMPARE(Dta::qrnSadJoz.size(), 31);
        QCOMPARE(Dta::qrnSadPge.size(), 605);
        QCOMPARE(Qrn::jozNum(2, 255), 3u);
        QCOMPARE(Qrn::pgeNum(2, 255), 42u);
        QCOMPARE(Dta::qrnSadPge[604], QString("112|1"));
        QCOMPARE(Qrn::pgeNum(112, 1), 604u);
        // Page 604 starts at 112:1, so 111:5 just before it must still be on page 603. Such pairs
        // on the two sides of a start catch a lookup that is off by one verse; 2:1 with 2:6 and
        // 25:21 with 25:22 do the same.
        QCOMPARE(Qrn::pgeNum(111, 5), 603u);
        QCOMPARE(Qrn::pgeNum(2, 1), 2u);
        QCOMPARE(Qrn::pgeNum(2, 6), 3u);
        QCOMPARE(Qrn::jozNum(3, 92), 4u);
        QCOMPARE(Qrn::jozNum(25, 21), 18u);
        QCOMPARE(Qrn::jozNum(25, 22), 19u);
        QCOMPARE(Qrn::jozNum(114, 6), 30u);

        // qrnJoz.xml and qrnPge.txt give the same starts, and each range ends before the next begins.
        const QList<Xml> joz = Dta::readXml("qrnJoz.xml").children("joz");
        QCOMPARE(joz.size(), 30);
        for (int j = 0; j < 30; ++j) {
            QCOMPARE(joz[j].child("num").text().toInt(), j + 1);
            const QPair<unsigned, unsigned> az{joz[j].at({"az", "chp"}).text().toUInt(), joz[j].at({"az", "ver"}).text().toUInt()};
            const QPair<unsigned, unsigned> ta{joz[j].at({"ta", "chp"}).text().toUInt(), joz[j].at({"ta", "ver"}).text().toUInt()};
            QCOMPARE(az, verse(Dta::qrnSadJoz[j + 1]));
            // The end of a part follows from the start of the next one: for j = 0 it is the verse
            // before the start at index 2. The last part has no successor, so its end is written
            // out as 114:6.
            const QPair<unsigned, unsigned> end = j < 29 ? before(verse(Dta::qrnSadJoz[j + 2])) : QPair<unsigned, unsigned>{114, 6};
            QCOMPARE(ta, end);
        }
        const QStringList pge = lines("qrnPge.txt");
        QCOMPARE(pge.size(), 605);
        for (int p = 1; p <= 604; ++p) {
            // A line holds the first chapter and verse and then the last chapter and verse, so its
            // first two fields joined again must equal the start in qrnSadPge.
            const QStringList f = pge[p].split('|');
            QCOMPARE(f.size(), 4);
            QCOMPARE(f[0] + '|' + f[1], Dta::qrnSadPge[p]);
            const QPair<unsigned, unsigned> end = p < 604 ? before(verse(Dta::qrnSadPge[p + 1])) : QPair<unsigned, unsigned>{114, 6};
            // The extra parentheses keep the macro from taking the commas inside the braces for
            // argument separators.
            QCOMPARE((QPair<unsigned, unsigned>{f[2].toUInt(), f[3].toUInt()}), end);
        }
    }

    void chapters()
    {
        Dta::loadStart();
        const Xml chp = Dta::readXml("qrnChp.xml");
        const QList<Xml> all = chp.children("chp");
        QCOMPARE(all.size(), 114);
        QCOMPARE(Dta::qrnChpTtlVer.size(), 115);
        for (unsigned c = 1; c <= 114; ++c) {
            // The list counts from 0 and the chapters from 1. Comparing num with c proves that
            // position and number agree, which other tests rely on when they index this table.
            const Xml e = all[c - 1];
            QCOMPARE(e.child("num").text().toUInt(), c);
            QCOMPARE(e.child("ttlVer").text().toUInt(), Qrn::ttlVer(c));
            QCOMPARE(Dta::qrnChpTtlVer[c].toUInt(), Qrn::ttlVer(c));
            QVERIFY(!e.child("fa").text().isEmpty() && !arabicYaOrKaf(e.child("fa").text()));
            QVERIFY(!e.child("en").text().isEmpty());
            QVERIFY(!Tmp::notTranslated(c));
        }
        QCOMPARE(all[1].child("fa").text(), QString("بقره"));
        QCOMPARE(all[1].child("en").text(), QString("Al-Baqara"));
        // The file has 114 lines and each of them is empty, in step with notTranslated() being
        // false for each chapter above.
        QCOMPARE(Dta::tmpEn.size(), 114);
        for (const QString& l : std::as_const(Dta::tmpEn))
            QVERIFY(l.isEmpty());
    }

    // Verse 1 of the translation carries the reader's introduction marker exactly in the
    // chapters that ship an introduction in that language, English 46 aside.
    void introductionMarkers()
    {
        // Turns inclusive ranges into a set: {1, 5}, {7, 7} gives 1, 2, 3, 4, 5 and 7.
        const auto list = [](std::initializer_list<std::pair<int, int>> rs) {
            QSet<int> out;
            for (const auto& [a, b] : rs)
                for (int c = a; c <= b; ++c)
                    out.insert(c);
            return out;
        };
        const QSet<int> fa = list({{1, 5}, {7, 7}, {17, 17}, {20, 20}, {37, 37}, {41, 43}, {45, 65}, {67, 82}, {84, 92},
                                   {94, 94}, {96, 96}, {98, 98}, {101, 102}, {105, 105}, {108, 111}, {113, 114}});
        const QSet<int> en = list({{1, 1}, {51, 55}, {57, 77}, {79, 80}, {82, 82}, {84, 85}, {87, 89}, {91, 98},
                                   {102, 106}, {110, 114}});
        // The totals guard the tables above against a mistyped range, which could otherwise be
        // mistaken for a fault in the data.
        QCOMPARE(fa.size(), 70);
        QCOMPARE(en.size(), 53);
        const Xml shw = Dta::readXml("pge/shw/txt.xml");
        // The markers come from the app's own text file and are compared with fixed strings as
        // well, because the data files carry them literally: changing the text in one place alone
        // would stop them matching.
        const QString faMark = shw.at({"text", "intro", "fa"}).text(), enMark = shw.at({"text", "intro", "en"}).text();
        QCOMPARE(faMark, QString("(پیشگفتار این سوره)"));
        QCOMPARE(enMark, QString("[Preface of this chapter]"));
        for (int c = 1; c <= 114; ++c) {
            // The raw file is split at "@", so element 0 is what precedes the first mark and
            // element 1 is verse 1.
            const QStringList f = QString::fromUtf8(bytes(QString("qrn/%1.txt").arg(c))).split('@');
            const QStringList e = QString::fromUtf8(bytes(QString("qrn/en/%1.txt").arg(c))).split('@');
            QVERIFY(f.size() > 2 && e.size() > 2);
            // Comparing two truth values checks both directions: a listed chapter without the
            // marker fails, and so does an unlisted chapter that has it.
            QVERIFY2(f[1].endsWith("\n______________\n" + faMark) == fa.contains(c), qPrintable(QString::number(c)));
            QVERIFY2(e[1].endsWith("\n______________\n" + enMark) == en.contains(c), qPrintable(QString::number(c)));
            // Once, and in verse 1 only.
            QCOMPARE(f.join('@').count(faMark), fa.contains(c) ? 1 : 0);
            QCOMPARE(e.join('@').count(enMark), en.contains(c) ? 1 : 0);
        }
    }

    void sessions()
    {
        Dta::loadStart();
        Dta::qrnSsn = Dta::readXml("qrnSsn.xml");
        // next[c] is the verse at which the next session of chapter c must start, and number[c]
        // counts its sessions so far; index 0 is unused.
        QList<unsigned> next(115, 1), number(115, 0);
        unsigned lastChp = 0;
        for (const Xml& s : Dta::qrnSsn.children("ssn")) {
            const unsigned c = s.child("chp").text().toUInt();
            // Chapters may repeat from one session to the next but must not go back, so the
            // sessions stand in the order of the text.
            QVERIFY(c >= 1 && c <= 114 && c >= lastChp);
            lastChp = c;
            QCOMPARE(s.child("num").text().toUInt(), ++number[c]);
            QCOMPARE(s.child("verAz").text().toUInt(), next[c]); // adjacent, in verse order
            const unsigned ta = s.child("verTa").text().toUInt();
            // A session holds at least one verse and stays inside its chapter. In a chapter of
            // seven verses, sessions 1 to 4 and 5 to 7 move next[c] from 1 to 5 and then to 8,
            // which is the length plus one that the last loop expects.
            QVERIFY(ta >= next[c] && ta <= Qrn::ttlVer(c));
            next[c] = ta + 1;
            QCOMPARE(s.child("date").text(), QString("2016-1-1"));
        }
        for (unsigned c = 1; c <= 114; ++c) {
            QCOMPARE(next[c], Qrn::ttlVer(c) + 1); // every verse lies in one session
            QCOMPARE(Dta::qrnChpTtlSsn.value(c).toUInt(), number[c]);
        }
        // The sessions give a day without a time, which must come out as midnight; a verse inside
        // a long chapter and the last verse of all are tried.
        QCOMPARE(Ssn::ssnDte(2, 255), QDateTime(QDate(2016, 1, 1), QTime(0, 0)));
        QCOMPARE(Ssn::ssnDte(114, 6), QDateTime(QDate(2016, 1, 1), QTime(0, 0)));
    }

    void reciters()
    {
        Dta::qryDta = Dta::readXml("qryDta.xml");
        QCOMPARE(Qry::ttl(), 24);
        const QList<Xml> all = Dta::qryDta.children("qry");
        QCOMPARE(all.size(), 24);
        for (int i = 0; i < all.size(); ++i) {
            // The number must follow the position in the file, so a reciter can be found by index
            // as well as by number.
            QCOMPARE(all[i].attr("num").toInt(), i + 1);
            QVERIFY(!all[i].at({"name", "en"}).text().isEmpty());
            QVERIFY(!all[i].at({"name", "fa"}).text().isEmpty() && !arabicYaOrKaf(all[i].at({"name", "fa"}).text()));
            const QString path = all[i].child("path").text();
            // The closing slash makes the path a folder to which a file name can be added
            // directly.
            QVERIFY2(path.startsWith("http") && path.endsWith('/') && QUrl(path).isValid(), qPrintable(path));
        }
    }

    void translations()
    {
        const QStringList faRaw = verses("qrnFaRaw.txt", false), enRaw = verses("qrnEnRaw.txt", false);
        QCOMPARE(faRaw.size(), qsizetype(Qrn::VERSES));
        QCOMPARE(enRaw.size(), qsizetype(Qrn::VERSES));
        for (const QString& l : faRaw)
            QVERIFY2(!arabicYaOrKaf(l), qPrintable(l));
        for (const QString& l : enRaw)
            QVERIFY2(l == l.toLower(), qPrintable(l));
        // This index is not reset between chapters, because the raw files are one run of verses:
        // 1:7 has index 6 and 2:1 has index 7.
        unsigned id = 0;
        for (unsigned c = 1; c <= 114; ++c) {
            const QStringList fa = Dta::readFields(QStringLiteral("qrn/%1.txt").arg(c));
            const QStringList en = Dta::readFields(QStringLiteral("qrn/en/%1.txt").arg(c));
            // One element more than the chapter has verses, because element 0 lies before the
            // first verse; fa[v] is then verse v.
            QCOMPARE(fa.size(), qsizetype(Qrn::ttlVer(c) + 1));
            QCOMPARE(en.size(), qsizetype(Qrn::ttlVer(c) + 1));
            for (unsigned v = 1; v <= Qrn::ttlVer(c); ++v, ++id) {
                const QString where = QStringLiteral("%1:%2").arg(c).arg(v);
                // Verse 1 may end with the introduction marker below a rule (introductionMarkers).
                QString f = fa[v], e = en[v];
                const QString faMark = "\n______________\n(پیشگفتار این سوره)", enMark = "\n______________\n[Preface of this chapter]";
                // The marker is cut off before the checks below, because its own line breaks would
                // upset both the test for the opening formula and the comparison of the last line.
                if (v == 1 && f.endsWith(faMark))
                    f.chop(faMark.size());
                if (v == 1 && e.endsWith(enMark))
                    e.chop(enMark.size());
                QVERIFY2(!arabicYaOrKaf(f), qPrintable(where));
                QVERIFY2(!f.contains("______________") && !e.contains("______________"), qPrintable(where));
                // The entry is the search line, after the opening formula where a chapter has one.
                const bool formula = v == 1 && c != 1 && c != 9;
                // A line break in the remaining text means that the opening formula stands above
                // the verse. It is expected in verse 1 except in chapter 1, where the formula is
                // itself the verse, and in chapter 9, which has none.
                QCOMPARE(f.contains('\n'), formula);
                QCOMPARE(e.contains('\n'), formula);
                // Section -1 is the text after the last line break, or the whole text when there
                // is no break, so one comparison serves verses with and without the formula.
                QCOMPARE(f.section('\n', -1), faRaw[id]);
                // The raw English file is in lower case for searching, so the displayed text is
                // lowered before the two are compared.
                QCOMPARE(e.section('\n', -1).toLower(), enRaw[id]);
                for (QChar d : f)
                    QVERIFY2(!(d >= '0' && d <= '9'), qPrintable(where + ": a digit, which the reader takes for a footnote mark"));
            }
        }
        // Fixed samples beside the general rule: the rule proves that a line stands above the
        // verse, and these show that it is the formula and that chapter 9 lacks it in both
        // languages.
        QVERIFY(Dta::readFields("qrn/2.txt").value(1).startsWith("به نام خداوند رحمتگر مهربان\n"));
        QVERIFY(!Dta::readFields("qrn/9.txt").value(1).contains("به نام"));
        QVERIFY(!Dta::readFields("qrn/en/9.txt").value(1).contains("In the name"));
    }

    // The chapter list's two files: each section holds every chapter once under its name in the
    // chapter table; the by-number sections run from 1 to 114; the Persian names stand in the
    // order of the Persian alphabet.
    void chapterLists()
    {
        const QList<Xml> chp = Dta::readXml("qrnChp.xml").children("chp");
        QCOMPARE(chp.size(), 114);
        struct File {
            const char* name;
            const char* lng;
            // The section that is sorted by number, 1 in the Persian file and 2 in the English
            // one; the other section is sorted by name.
            int byNumber;
        };
        QHash<QString, QList<int>> byName;
        for (const File& f : {File{"sel1Fa.txt", "fa", 1}, File{"sel1En.txt", "en", 2}}) {
            const QStringList sections = Dta::readFields(f.name);
            // The text begins with a separator, so field 0 is empty and the sections start at 1.
            // The same holds for the entries, where 114 chapters give 115 elements.
            QVERIFY2(sections.size() >= 3 && sections[0].isEmpty(), f.name);
            for (int s = 1; s <= 2; ++s) {
                const QStringList entries = sections[s].split(',');
                QCOMPARE(entries.size(), 115);
                QVERIFY(entries[0].isEmpty());
                QSet<int> seen;
                QList<int> order;
                for (int i = 1; i <= 114; ++i) {
                    const QStringList e = entries[i].trimmed().split('|');
                    QCOMPARE(e.size(), 2);
                    const int c = e[0].trimmed().toInt();
                    // The range is checked before c - 1 is used as an index into the chapter table
                    // on the next line.
                    QVERIFY2(c >= 1 && c <= 114, qPrintable(entries[i]));
                    QCOMPARE(e[1].trimmed(), chp[c - 1].child(f.lng).text());
                    if (s == f.byNumber)
                        QCOMPARE(c, i);
                    seen.insert(c);
                    order << c;
                }
                // With 114 entries, each between 1 and 114, a set of 114 numbers means that no
                // chapter is missing or repeated.
                QCOMPARE(seen.size(), 114);
                if (s != f.byNumber)
                    byName[f.lng] = order;
            }
        }
        const QList<int> fa = byName["fa"];
        // The start and the end of the Persian name order are fixed by chapter number: the first
        // five entries and, from index 110, the last four.
        QCOMPARE(fa.mid(0, 5), QList<int>({14, 33, 46, 112, 17}));
        QCOMPARE(fa.mid(110), QList<int>({11, 36, 12, 10}));
        QVERIFY(fa.indexOf(38) < fa.indexOf(37) && fa.indexOf(37) < fa.indexOf(61));
        QVERIFY(fa.indexOf(107) < fa.indexOf(5));
        const QList<int> en = byName["en"];
        QCOMPARE(en.first(), 3);  // Aal-e-Imran
        QCOMPARE(en.indexOf(2), en.indexOf(90) + 1); // Al-Baqara after Al-Balad, under B
    }

    void keyVerses()
    {
        // Each line is "chapter:verse", such as "2:255". A verse that is not a number converts to
        // 0 and fails the lower bound.
        const QStringList lines = Dta::readLines("keyVer.txt");
        QVERIFY(lines.size() >= 150);
        for (const QString& l : lines) {
            const QStringList cv = l.split(':');
            QCOMPARE(cv.size(), 2);
            QVERIFY2(cv[1].toUInt() >= 1 && cv[1].toUInt() <= Qrn::ttlVer(cv[0].toUInt()), qPrintable(l));
        }
    }
};

// The tests need no window, so the application object is made without a GUI. The moc output is
// included because the Q_OBJECT class is declared in this source file rather than in a header.
QTEST_GUILESS_MAIN(TstDataset)
#include "tst_dataset.moc"
