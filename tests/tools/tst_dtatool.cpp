// The data tool's rules on small hand-made inputs: search forms, words, roots and their
// alignment, the root dictionary, the package's tables and the translations.
#include "Arabic.h"
#include "Check.h"
#include "Dataset.h"
#include "Fail.h"
#include "Files.h"
#include "Intros.h"
#include "KeyWords.h"
#include "ast/Qrn.h"
#include "Roots.h"
#include "Tex.h"
#include <QTemporaryDir>
#include <QtTest>

// Qt Test keeps table values in QVariant, so the type must be known to the meta-type system before
// carry_data can declare a QList<Roots::CorpusWord> column. The macro has to stand at global
// scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Roots::CorpusWord)

namespace {
// Tells whether the code refused its input: true when a Fail was thrown, false when f ran to its
// end. Another kind of exception is not caught and ends the test as an error. The message of the
// Fail is dropped, so a check through this helper proves that there was a refusal, not which rule
// caused it.
bool fails(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Fail&) {
        return true;
    }
    return false;
}

// Drops the first element of TTL_VER, so that index 0 of the result is chapter 1, the layout in
// which the Dataset functions take their counts.
QList<int> standardCounts() { return QList<int>(Qrn::TTL_VER.begin() + 1, Qrn::TTL_VER.end()); }

// Without a second argument the word has an empty root list, which is how a corpus word without a
// root, such as a particle, is written in these tests.
Roots::CorpusWord cw(const QString& text, const QStringList& roots = {}) { return {text, roots}; }

// A text of two verses as the checks of the written tables see it.
const QByteArray BOM("\xEF\xBB\xBF");
// Both verses have a space before the first word and after the last. The mark in front takes three
// bytes, so tests that pass these lines to serTable, which adds a mark of its own, first cut it
// with mid(3).
const QByteArray SER = BOM + QString(" بسم الله \n قل هو ").toUtf8();
// The first line break ends the last verse, the second makes an empty line, and the lines of the
// notice after it begin with #. Tables are tried both with and without this tail.
const QByteArray NOTICE = "\n\n# notice\n# more";
const QByteArray RUT = BOM + QString("0\nسمو اله\nقول هو").toUtf8();
const QByteArray FUL = QString("0\nبِسمِ اللَّهِ\nقُل هُوَ").toUtf8();
// The parsed counterpart of RUT. The flag of هو is false: it is a word without a root that stands
// there as itself, so the sound dictionary below has no line for it.
const QList<Roots::Verse> ROOTS{{{"سمو", "اله"}, {true, true}}, {{"قول", "هو"}, {true, false}}};
// Each line holds count, root and forms. The roots stand in code unit order, ا before س before ق,
// and each occurs in one word of the two verses, hence the count 1.
const QByteArray REF = BOM + QString("1,اله,الله\n1,سمو,بسم\n1,قول,قل").toUtf8();
QByteArray utf8(const char* s) { return QByteArray(s); }
// Returns a changed copy and leaves the shared constant as it was. Every occurrence of from is
// replaced: "\n1," in REF hits the second and third lines, but not the first, which follows the
// byte-order mark and no line break. If from does not occur, the base comes back unchanged, so a
// new case must name bytes that are really there.
QByteArray with(const QByteArray& base, const char* from, const char* to)
{
    QByteArray b = base;
    return b.replace(QByteArray(from), QByteArray(to));
}
QByteArray serTable(const QByteArray& lines) { return BOM + "0\n" + lines + NOTICE; }

// Two chapters, of two verses and one; رحم in 1:1 and 2:1.
KeyWords::Data keyWordData()
{
    KeyWords::Data d;
    // Three verses in all. The lists roots, english and persian run through the chapters without a
    // break, so their indices 0, 1 and 2 stand for 1:1, 1:2 and 2:1.
    d.counts = {2, 1};
    d.roots = {{{"رحم", "اله"}, {true, true}}, {{"قول", "هو"}, {true, false}}, {{"رحم"}, {true}}};
    // The count 2 of رحم is the sum of its words in 1:1 and 2:1, and its two forms are what a key
    // word or a related word of that root may be.
    d.rutRef = BOM + QString("1,اله,الله\n2,رحم,برحمت رحیم\n1,قول,قل").toUtf8();
    d.english = {"In the name of God, Most merciful", "Say: He is", "ever-merciful"};
    d.persian = {"به نام خدای رحمتگر", "بگو: او", "مهربان"};
    d.chapterEn = {"One", "Two"};
    d.chapterFa = {"یک", "دو"};
    return d;
}
// One source entry. The marks in braces are filled in from the data set when the table is made,
// and the quoted pieces have to be found in the translations of the verse named by the entry, 1:1.
const QByteArray KEY_WORD = "root: رحم\nfa: رحمت\nen: Raḥma\nsimFa: رحیم\nsimEn: Raḥīm\nverse: 1:1\n"
                            "shaFa: {root}: {count} بار در {verses} آیه از {chapters} سوره، بیشتر در {top}. «رحمتگر»\n"
                            "shaEn: {root}: {count} in {verses} verses of {chapters} chapters, most in {top}. \"Most merciful\"\n";
// The line expected from KEY_WORD: ten fields joined by @, in another order than in the source.
// Fields 3 and 4, the transliterated root and its count, are not in the source but worked out. The
// Persian commentary gets Persian digits and the root in Arabic letters, the English one Latin
// digits and the transliteration.
const QString KEY_LINE = "رحمت@Raḥma@رحم@r-ḥ-m@2@رحیم@Raḥīm@1:1"
                         "@ر-ح-م: ۲ بار در ۲ آیه از ۲ سوره، بیشتر در یک (سوره ۱، ۱ بار) و دو (سوره ۲، ۱ بار). «رحمتگر»"
                         "@r-ḥ-m: 2 in 2 verses of 2 chapters, most in One (chapter 1, 1 time) and Two (chapter 2, 1 time). \"Most merciful\"";
}

// Qt Test runs the private slots as test functions. A slot whose name ends in _data fills the
// table for the slot of the same name without the ending, which then runs once for each row and
// reads its columns with QFETCH.
class TstDtatool : public QObject {
    Q_OBJECT
private slots:
    // The rows pair a written word with the bare form used for searching. Vowel signs and the
    // superscript alef fall away, hamza on ya or waw becomes a letter of its own (أُولٰئِكَ gives
    // اولءک), but an alef with hamza, madda or wasla becomes a plain alef. Kaf and ya come out as
    // the Persian letters.
    void searchForm_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("form");
        QTest::newRow("ta marbuta") << "الصَّلاةَ" << "الصلات";
        QTest::newRow("ta marbuta, Persian spelling") << "صلاۀ" << "صلات";
        QTest::newRow("superscript alef, hamza on ya, kaf") << "أُولٰئِكَ" << "اولءک";
        QTest::newRow("hamza on waw") << "يُؤمِنونَ" << "یءمنون";
        QTest::newRow("alef maksura with superscript alef") << "عَلىٰ" << "علی";
        QTest::newRow("madda and hamza below") << "آمَنّا إِيّاكَ" << "امنا ایاک";
        QTest::newRow("hamza alone stays") << "سَماءٌ" << "سماء";
        QTest::newRow("wasla alef and sukun") << "ٱلرَّحْمَٰنِ" << "الرحمن";
        QTest::newRow("pause sign joined to the word") << "رَيبَۛ" << "ریب";
        QTest::newRow("rub el hizb and tatweel") << "۞وَاعـلَموا" << "واعلموا";
    }
    void searchForm()
    {
        QFETCH(QString, word);
        QFETCH(QString, form);
        QString out;
        // searchForm takes one word at a time, and the row "madda and hamza below" has two, so the
        // text is split and the forms are joined again with single spaces.
        for (const QString& w : word.split(' '))
            out += (out.isEmpty() ? "" : " ") + Arabic::searchForm(w, "test");
        QCOMPARE(out, form);
        // Beyond the expected text, this checks that isSearchLetter agrees with what searchForm
        // puts out, so the two cannot drift apart unnoticed.
        for (QChar c : out)
            QVERIFY(c == ' ' || Arabic::isSearchLetter(c));
    }

    void searchFormRefusesWhatItHasNoRuleFor()
    {
        QVERIFY(fails([] { Arabic::searchForm("گل", "test"); }));   // a Persian letter
        QVERIFY(fails([] { Arabic::searchForm("ab", "test"); }));   // Latin
        QVERIFY(fails([] { Arabic::searchForm("ۛ", "test"); }));    // signs only: an empty form
        // Pins the size of the search alphabet, so that a letter added or dropped shows up here.
        QCOMPARE(Arabic::LETTERS.size(), 29);
    }

    // A sign that stands between spaces is no word of its own: it is joined to the word before it,
    // or, at the start of the verse where there is none, to the word after it. So the number of
    // words stays that of the real words, on which the alignment with the roots depends.
    void words_data()
    {
        QTest::addColumn<QString>("verse");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("pause signs join the word before") << "لا رَيبَ ۛ فيهِ ۛ هُدًى" << QStringList{"لا", "رَيبَۛ", "فيهِۛ", "هُدًى"};
        QTest::newRow("rub el hizb joins the first word") << "۞ وَاعلَموا أَنَّما" << QStringList{"۞وَاعلَموا", "أَنَّما"};
        QTest::newRow("sajdah sign at the end") << "يَسجُدونَ ۩" << QStringList{"يَسجُدونَ۩"};
        QTest::newRow("doubled space") << "قُل  هُوَ" << QStringList{"قُل", "هُوَ"};
    }
    void words()
    {
        QFETCH(QString, verse);
        QFETCH(QStringList, words);
        QCOMPARE(Arabic::words(verse), words);
    }

    // The root letters come as Latin signs whose case matters: H gives ح in رحم, h gives ه in اله.
    // The result uses the Persian ک and ی, as the search forms do. A backtick or a digit stands
    // for no root letter and is refused.
    void roots()
    {
        QCOMPARE(Arabic::root("rHm", "test"), QString("رحم"));
        QCOMPARE(Arabic::root("Alh", "test"), QString("اله"));
        QCOMPARE(Arabic::root("kwn", "test"), QString("کون"));
        QCOMPARE(Arabic::root("qwy", "test"), QString("قوی"));
        QCOMPARE(Arabic::root("$y'", "test"), QString("شیء"));
        QVERIFY(fails([] { Arabic::root("r`m", "test"); }));
        QVERIFY(fails([] { Arabic::root("r9m", "test"); }));
    }

    // The columns are the corpus words with their roots, the same verse as our text divides it,
    // and what must come out for each word of the text. A word without a root gets its own search
    // form in place of one, and its flag is 0: in the second row یا and ایها, then نوس with flag
    // 1.
    void carry_data()
    {
        QTest::addColumn<QList<Roots::CorpusWord>>("corpus");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("roots");
        QTest::addColumn<QString>("rooted");
        QTest::newRow("same cuts") << QList<Roots::CorpusWord>{cw("بِسْمِ", {"سمو"}), cw("ٱللَّهِ", {"اله"})}
                                   << QStringList{"بِسمِ", "اللَّهِ"} << QStringList{"سمو", "اله"} << "11";
        QTest::newRow("vocative apart, word without root")
            << QList<Roots::CorpusWord>{cw("يَٰٓأَيُّهَا"), cw("ٱلنَّاسُ", {"نوس"})} << QStringList{"يا", "أَيُّهَا", "النّاسُ"}
            << QStringList{"یا", "ایها", "نوس"} << "001";
        // The root belongs to what follows the vocative, so of the two pieces وَيا keeps its form
        // with flag 0 and قَومِ gets قوم.
        QTest::newRow("vocative apart, word with root")
            << QList<Roots::CorpusWord>{cw("وَيَٰقَوْمِ", {"قوم"})} << QStringList{"وَيا", "قَومِ"} << QStringList{"ویا", "قوم"} << "01";
        // Only the first corpus word is cut in the text. The second begins with the same particle
        // but stays one word there, so carry must go by the words of the text and not cut wherever
        // the particle is found.
        QTest::newRow("attention particle apart")
            << QList<Roots::CorpusWord>{cw("هَٰٓأَنتُمْ"), cw("هَٰٓؤُلَآءِ")} << QStringList{"ها", "أَنتُم", "هٰؤُلاءِ"}
            << QStringList{"ها", "انتم", "هءلاء"} << "000";
        // One corpus word meets three words of the text. The vocative takes no root, and the two
        // roots then go to the next two words in their order, giving flags 1, 0, 1, 1 for the
        // verse.
        QTest::newRow("one corpus word with two roots")
            << QList<Roots::CorpusWord>{cw("قَالَ", {"قول"}), cw("يَبْنَؤُمَّ", {"بنی", "امم"})}
            << QStringList{"قالَ", "يَا", "ابنَ", "أُمَّ"} << QStringList{"قول", "یا", "بنی", "امم"} << "1011";
        // The corpus writes the nun of the first piece merged into the lam of the second, so the
        // letters of the two pieces put together differ from the corpus word and need a rule of
        // their own.
        QTest::newRow("an and law run together")
            << QList<Roots::CorpusWord>{cw("وَأَلَّوِ"), cw("ٱسْتَقَٰمُوا۟", {"قوم"})} << QStringList{"وَأَن", "لَوِ", "استَقاموا"}
            << QStringList{"وان", "لو", "قوم"} << "001";
    }
    // Feeds carry with the search forms of the text's words, as it takes both the words and their
    // forms, one form for each word and in the same order.
    void carry()
    {
        QFETCH(QList<Roots::CorpusWord>, corpus);
        QFETCH(QStringList, words);
        QFETCH(QStringList, roots);
        QFETCH(QString, rooted);
        QStringList forms, log;
        for (const QString& w : words)
            forms.append(Arabic::searchForm(w, "test"));
        const Roots::Verse v = Roots::carry(corpus, words, forms, "1:1", &log);
        QCOMPARE(v.roots, roots);
        QString flags;
        // The flags are turned into a string of 0 and 1, so that a failed comparison prints the
        // whole row of them at once.
        for (bool r : v.rooted)
            flags += r ? '1' : '0';
        QCOMPARE(flags, rooted);
        QCOMPARE(log.isEmpty(), words.size() == corpus.size()); // each group of several words is reported
    }

    void carryRefusesUnknownDifferences()
    {
        // Builds the forms in the same way as the test above, then lets carry throw. The result
        // and the log are dropped, as the refusal is all that matters here.
        auto carry = [](const QList<Roots::CorpusWord>& corpus, const QStringList& words) {
            QStringList forms, log;
            for (const QString& w : words)
                forms.append(Arabic::searchForm(w, "test"));
            Roots::carry(corpus, words, forms, "1:1", &log);
        };
        // A split that is not one of the known kinds.
        QVERIFY(fails([&] { carry({cw("فَقَالَ", {"قول"})}, {"فَ", "قالَ"}); }));
        // Words that are not the same word.
        QVERIFY(fails([&] { carry({cw("ٱلْمُسْتَقِيمَ", {"قوم"})}, {"الكِتابُ"}); }));
        // Fewer words than the corpus.
        QVERIFY(fails([&] { carry({cw("قُلْ", {"قول"}), cw("هُوَ")}, {"قُلهُوَ"}); }));
    }

    // Attaches the morphology's entries to the words of the verses by position. Where the
    // morphology has one entry for two words of the text, it must find the place, or the roots of
    // all later words would slip by one.
    void attachFindsTheJoinedWords()
    {
        // As in 37:130 to 37:131: the morphology takes إل ياسين as one word.
        const QStringList verses{"سَلَٰمٌ عَلَىٰٓ إِلْ يَاسِينَ", "إِنَّا كَذَٰلِكَ نَجْزِى ٱلْمُحْسِنِينَ"};
        // Seven entries for the eight words of the two verses: the third one covers both إِلْ and
        // يَاسِينَ.
        const QList<Roots::Morph> morph{{{"سلم"}, "sala`m"}, {{}, "EalaY`"},      {{}, "<iloyaAs"},
                                        {{}, "<in~"},        {{}, "*a`lik"},      {{"جزی"}, "jazaY`"},
                                        {{"حسن"}, ">aHosana"}};
        QStringList log;
        const auto words = Roots::attach(verses, morph, {4, 4}, &log);
        QCOMPARE(words.size(), 2);
        QCOMPARE(words[0].size(), 4);
        QCOMPARE(words[0][0].roots, QStringList{"سلم"});
        // Both halves of the joined word stay without a root, as their common entry has none.
        QVERIFY(words[0][2].roots.isEmpty() && words[0][3].roots.isEmpty());
        // The first check behind the joined word: had the shift of one not been made good, this
        // word would have the root of its neighbour.
        QCOMPARE(words[1][2].roots, QStringList{"جزی"});
        QCOMPARE(words[1][3].roots, QStringList{"حسن"});
        // The joining is reported once, with the word numbers and the verse, so that whoever runs
        // the tool can see where it happened.
        QCOMPARE(log.size(), 1);
        QVERIFY2(log[0].contains("3 and 4 of 1:1"), qPrintable(log[0]));
        // Two lines short: not a difference the tool knows how to place.
        QVERIFY(fails([&] { Roots::attach(verses, morph.mid(0, 6), {4, 4}, &log); }));
    }

    void rootDictionary()
    {
        // "لهم" stands once as a root and once as the particle (no root): only the root counts.
        QList<Roots::Verse> roots{{{"علم", "لهم", "علم"}, {true, false, true}}, {{"لهم", "ابو", "ابی", "اب"}, {true, true, true, true}}};
        // The search form of each word, in step with the roots above: root n of a verse belongs to
        // form n of the same verse.
        const QList<QStringList> forms{{"یعلم", "لهم", "العلم"}, {"الهمه", "ابا", "ابیه", "ابب"}};
        const QStringList lines = Files::lines(Dataset::rootDictionary(roots, forms));
        // Lines are count, root, forms. علم has two words, so its count is 2 and its forms are
        // sorted, العلم before یعلم. لهم is counted once, from the verse where its flag is true.
        // The roots follow code units: اب comes before the longer roots it begins, and ابو before
        // ابی because و has a lower code than the Persian ی.
        QCOMPARE(lines, (QStringList{"1,اب,ابب", "1,ابو,ابا", "1,ابی,ابیه", "2,علم,العلم یعلم", "1,لهم,الهمه"}));
        // The lines compared above are free of the byte-order mark, so its presence is checked on
        // the raw bytes.
        QVERIFY(Dataset::rootDictionary(roots, forms).startsWith(Files::BOM));
    }

    // Reads verses from the macros of a TeX file. The number of a verse is the roman numeral at
    // the end of the macro's name, and its text runs from the brace to the verse sign, which is
    // left out. The numerals have to run on without a gap.
    void texVerses()
    {
        const QByteArray file = "%% notice\n\\qt@newcmd\\qurantext@i{\\basmalah الم\\qt@no{﴿١﴾}}\n"
                                "\\qt@newcmd\\qurantext@ii{ذٰلِكَ الكِتابُ\\qt@no{﴿٢﴾}}\n";
        QStringList v = Tex::verses(file, "t");
        QCOMPARE(v, (QStringList{"\\basmalah الم", "ذٰلِكَ الكِتابُ"}));
        // Takes the macro and the space after it off the front of the verse, and tells by its
        // result whether it was there.
        QVERIFY(Tex::takeMacro(&v[0], "\\basmalah"));
        QCOMPARE(v[0], QString("الم"));
        QString other = "\\basmalahfa متن";
        // In TeX a command's name goes on as long as letters follow, so \basmalahfa is another
        // command and not \basmalah with text behind it.
        QVERIFY(!Tex::takeMacro(&other, "\\basmalah"));
        // Verse i is followed by iii: a lost verse would shift the ids of all verses after it, so
        // the file is refused.
        QVERIFY(fails([] { Tex::verses("\\qt@newcmd\\qurantext@i{a\\qt@no{1}}\n\\qt@newcmd\\qurantext@iii{b\\qt@no{3}}\n", "t"); }));
        // 6000 + 200 + 30 + 6, the id of the last verse and so the largest numeral that a whole
        // text needs.
        QCOMPARE(Tex::roman("mmmmmmccxxxvi"), 6236);
        QCOMPARE(Tex::roman("xliv"), 44);
        // A numeral that is not well formed gives 0 rather than a sum: iiii is not read as 4, nor
        // ic as 99. As verse ids begin at 1, 0 is free to mean an error.
        QCOMPARE(Tex::roman("iiii"), 0);
        QCOMPARE(Tex::roman("ic"), 0);
    }

    void styRefusesGapsInTheDivision()
    {
        // A quran.sty of 114 chapters of 6 verses, 30 juz and 604 pages; then one page lost.
        QString names, counts, juz, pages;
        // Each entry begins with \or, so case 0 of \ifcase stays empty and chapter c is case c.
        // With 6 verses in each of 114 chapters the ids end at 684.
        for (int c = 1; c <= 114; ++c) {
            names += QString("\\or N%1").arg(c);
            counts += "\\or6";
        }
        // Juz of 22 verses, the first from 1 to 22. The last one begins at 29 * 22 + 1 = 639 and
        // takes what is left, up to 684.
        for (int j = 0; j < 30; ++j)
            juz += QString("\\or%1-%2").arg(j * 22 + 1).arg(j == 29 ? 684 : j * 22 + 22);
        // One verse a page, but for the last page, which runs from 604 to 684. So the ranges
        // follow each other without a gap and reach the last verse.
        for (int p = 0; p < 604; ++p)
            pages += QString("\\or%1-%2").arg(p + 1).arg(p == 603 ? 684 : p + 1);
        // Puts the four tables into the shape of the package's source. Only the page table is a
        // parameter, so the sound and the faulty file are the same in everything else.
        auto sty = [&](const QString& pageTable) {
            return QString("\\def\\@surahname[#1]{%\n\\ifcase#1" + names + "\\else\\relax\\fi}\n\\def\\qt@getversenum#1{%\n\\ifcase#1" +
                           counts + " \\else \\relax\\fi}\n\\def\\qt@getjuzdomain#1{%\n\\ifcase#1" + juz +
                           " \\else \\relax \\fi}\n\\def\\qt@getpagedomain#1{%\n\\ifcase#1" + pageTable + "\\else\\relax\\fi}\n")
                .toUtf8();
        };
        const Tex::Sty s = Tex::sty(sty(pages));
        QCOMPARE(s.names.value(113), QString("N114"));
        QCOMPARE(s.pages.size(), 604);
        QCOMPARE(s.pages.last().last, 684);
        QString gap = pages;
        // The first replacement turns page 4-4 into a second 5-5, the second one drops the 5-5
        // that stands before 6-6. What is left goes from 3-3 to 5-5: verse 4 is on no page, and
        // there is one page fewer.
        gap.replace("\\or3-3\\or4-4", "\\or3-3\\or5-5").replace("\\or5-5\\or6-6", "\\or6-6");
        QVERIFY(fails([&] { Tex::sty(sty(gap)); }));
    }

    void juzMovesTwoBoundaries()
    {
        const QList<int> counts = standardCounts();
        Tex::Sty sty;
        sty.counts = counts;
        // The package's division: juz 4 at 3:93 (id 386), juz 19 at 25:21 (id 2876).
        const QList<int> starts{1,    149,  260,  386,  517,  641,  751,  900,  1042, 1201, 1328, 1479, 1649, 1803, 2030,
                                2215, 2484, 2674, 2876, 3215, 3386, 3564, 3733, 4090, 4265, 4511, 4706, 5105, 5242, 5673};
        // The source gives ranges, so each juz ends one verse before the next begins, and the last
        // ends at 6236.
        for (int j = 0; j < 30; ++j)
            sty.juz.append({starts[j], j + 1 < 30 ? starts[j + 1] - 1 : 6236});
        QStringList log;
        const QList<int> ours = Dataset::juzStarts(sty, counts, &log);
        // The two moves go in opposite directions: juz 4 begins one verse earlier, 385 in place of
        // 386, and juz 19 one verse later, 2877 in place of 2876. The starts of the others stay,
        // as the check on juz 3 shows.
        QCOMPARE(ours[3], 385);  // 3:92
        QCOMPARE(ours[18], 2877); // 25:22
        QCOMPARE(ours[2], 260);
        // A source that already moved them is not moved twice.
        sty.juz[3].first = 385;
        QVERIFY(fails([&] { Dataset::juzStarts(sty, counts, &log); }));
    }

    void translations()
    {
        QList<int> counts(9, 1); // nine chapters of one verse: 9:1 is the ninth verse
        // The Persian source with its oddities: a formula macro in front of a chapter's first
        // verse, verse numbers left in the text, one of them with half its brackets, and Arabic ya
        // and alef maksura in place of the Persian ya.
        QStringList fa{"به نام خدا", "\\basmalahfa الف، لام، ميم.", "111]جز آزارى كه", "[34]آيا", "a", "b", "c", "d",
                       "\\basmalahfa [اين آيات‌] اعلام بيزارى"};
        QStringList log;
        const Dataset::Translation t = Dataset::persian(fa, "به نام خداوند رحمتگر مهربان", counts, &log);
        QCOMPARE(t.verses[1], QString("الف، لام، میم."));
        // The macro does not stay in the verse. It becomes an entry in formula at the same index,
        // with the wording passed in as the second argument.
        QCOMPARE(t.formula[1], QString("به نام خداوند رحمتگر مهربان"));
        QCOMPARE(t.verses[2], QString("جز آزاری که"));
        QCOMPARE(t.verses[3], QString("آیا"));
        // Only numbers in brackets are taken off. A bracket with words belongs to the translation
        // and stays, with its zero-width non-joiner, while the letters inside it are still brought
        // to the Persian ones.
        QCOMPARE(t.verses[8], QString("[این آیات‌] اعلام بیزاری"));
        QVERIFY(t.formula[8].isEmpty()); // 9:1 opens without the formula
        QVERIFY(t.formula[0].isEmpty());

        QStringList en(9, "x");
        // TeX's way of writing quotation marks, opened by two backquotes and closed by two
        // apostrophes or by a plain double quote. All of these become the plain double quote, and
        // a single apostrophe is not touched here.
        en[0] = "they say: ``We believe,'' and ``No.\"";
        const Dataset::Translation e = Dataset::english(en, "In the name of Allah", counts, &log);
        QCOMPARE(e.verses[0], QString("they say: \"We believe,\" and \"No.\""));

        // The formula inside a chapter, and a TeX command left in a verse, are refused.
        QVERIFY(fails([&] { Dataset::english({"x", "\\basmalahen y"}, "f", {2}, &log); }));
        QVERIFY(fails([&] { Dataset::english({"x \\emph{y}"}, "f", {1}, &log); }));
    }

    void chapterNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fixed");
        QTest::newRow("article in capitals") << "AL-Infitar" << "Al-Infitar";
        // The article is recognised in its assimilated spelling too, and the word after it gets a
        // capital. The e in Aal-e-Imran follows no article and stays small.
        QTest::newRow("word after the article") << "At-tur" << "At-Tur";
        QTest::newRow("left alone") << "Aal-e-Imran" << "Aal-e-Imran";
        QTest::newRow("plain") << "Ya-Seen" << "Ya-Seen";
    }
    void chapterNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, fixed);
        QCOMPARE(Dataset::capitalised(name), fixed);
    }

    // Each row is a pair in its right order, chosen so that one rule decides it. In ماعون and
    // مائده the first two letters agree, and the third decides: ع comes before ئ, which counts as
    // ya.
    void persianOrder_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("a name before the longer names it begins") << "ص" << "صافات";
        QTest::newRow("alef before fa") << "صافات" << "صف";
        QTest::newRow("hamza on ya as ya, after ain") << "ماعون" << "مائده";
        QTest::newRow("alef with madda as alef, a space before any letter") << "آل عمران" << "الرحمن";
        QTest::newRow("pe after be") << "ابراهیم" << "اپ";
        QTest::newRow("che after jim") << "جن" << "چ";
        QTest::newRow("gaf after kaf") << "کهف" << "گ";
        QTest::newRow("hamza on waw as waw, after nun") << "منافقون" << "مؤمنون";
        QTest::newRow("he before ya") << "هود" << "یس";
        // Once the two kafs count as equal, the second letters decide, and in the Persian alphabet
        // و comes before ه. In Unicode it is the other way round, so code units cannot serve as
        // the order.
        QTest::newRow("Arabic kaf as Persian kaf") << "كوثر" << "کهف";
    }
    void persianOrder()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QVERIFY(Dataset::persianCompare(first, second) < 0);
        // The reverse comparison must give the opposite sign, as a sort needs a comparison that is
        // consistent both ways.
        QVERIFY(Dataset::persianCompare(second, first) > 0);
    }

    // Checks the exact layout of the chapter list, two orders of the same 114 chapters in one
    // text. The pieces are taken apart with the same separators that the names must therefore not
    // contain.
    void chapterListFile()
    {
        QStringList names;
        for (int c = 1; c <= 114; ++c)
            names << QString("n%1").arg(c, 3, 10, QChar('0'));
        QList<Dataset::Entry> byNumber, reversed;
        for (int c = 1; c <= 114; ++c)
            byNumber << Dataset::Entry{c, names[c - 1]};
        for (int c = 114; c >= 1; --c)
            reversed << Dataset::Entry{c, names[c - 1]};
        const QString file = QString::fromUtf8(Dataset::chapterList(byNumber, reversed));
        const QStringList sections = file.split('@');
        // The text begins and ends with @ and has one between the sections, hence four pieces, of
        // which the first and the last are empty.
        QCOMPARE(sections.size(), 4);
        QVERIFY(sections[0].isEmpty() && sections[3].isEmpty());
        const QStringList first = sections[1].split(','), second = sections[2].split(',');
        // A comma stands before each entry, the first included, so there are 115 pieces for 114
        // chapters, and chapter n of the first section is at index n.
        QCOMPARE(first.size(), 115);
        QVERIFY(first[0].isEmpty());
        QCOMPARE(first[1], QString("1|n001"));
        QCOMPARE(first[11], QString("\n11|n011")); // a line break after every tenth comma
        QCOMPARE(first[114], QString("114|n114"));
        // The second section keeps the order it was given; chapterList does not sort.
        QCOMPARE(second[1], QString("114|n114"));
        QVERIFY(!file.contains('\r'));
        // A section that misses a chapter, or holds one twice, is refused.
        QList<Dataset::Entry> twice = byNumber;
        // The entry of chapter 6 now says 7, so 7 is there twice and 6 is missing, while the
        // number of entries still fits.
        twice[5].first = 7;
        QVERIFY(fails([&] { Dataset::chapterList(twice, byNumber); }));
        QVERIFY(fails([&] { Dataset::chapterList(byNumber, byNumber.mid(1)); }));
        QList<Dataset::Entry> comma = byNumber;
        // A comma in a name would be read as the end of the entry and shift those behind it, so it
        // is refused when the list is written.
        comma[0].second = "a,b";
        QVERIFY(fails([&] { Dataset::chapterList(comma, byNumber); }));
    }

    void englishOrderSkipsTheArticle()
    {
        const QList<Dataset::Entry> e = Dataset::byEnglishName({"Al-Fatiha", "Al-Baqara", "Aal-e-Imran", "Yunus", "Ar-Rad"});
        QStringList got;
        for (const Dataset::Entry& x : e)
            got << x.second;
        QCOMPARE(got, QStringList({"Aal-e-Imran", "Al-Baqara", "Al-Fatiha", "Ar-Rad", "Yunus"}));
        // Sorting carries the chapter's number along. It is the place in the list passed in,
        // counted from 1: Al-Baqara was second.
        QCOMPARE(e[1].first, 2);
    }

    // Each written search table is read back as the app reads it; a table that breaks a rule
    // of its readers stops the tool.
    void tableChecks_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("good");
        const QByteArray ser = QString(" بسم الله \n قل هو ").toUtf8();
        QTest::newRow("search: sound") << "ser" << serTable(ser) << true;
        // The notice is optional: a table may end with its last verse.
        QTest::newRow("search: sound without a notice") << "ser" << BOM + "0\n" + ser << true;
        QTest::newRow("search: no byte-order mark") << "ser" << "0\n" + ser + NOTICE << false;
        QTest::newRow("search: header not 0") << "ser" << BOM + "1\n" + ser << false;
        QTest::newRow("search: a verse short") << "ser" << serTable(QString(" بسم الله ").toUtf8()) << false;
        // Takes the space from the front of the first verse alone. With a space on both sides of
        // every word, a search for a whole word can include them and still match at the ends of a
        // verse.
        QTest::newRow("search: not padded at the start") << "ser" << serTable(with(ser, " بسم", "بسم")) << false;
        QTest::newRow("search: not padded at the end") << "ser" << serTable(with(ser, "هو ", "هو")) << false;
        QTest::newRow("search: two spaces") << "ser" << serTable(with(ser, " الله", "  الله")) << false;
        QTest::newRow("search: Arabic ya") << "ser" << serTable(with(ser, "قل", "قلي")) << false;
        QTest::newRow("search: Arabic kaf") << "ser" << serTable(with(ser, "قل", "كل")) << false;
        QTest::newRow("search: ta marbuta") << "ser" << serTable(with(ser, "قل", "قلة")) << false;
        QTest::newRow("search: hamza on ya") << "ser" << serTable(with(ser, "قل", "قئ")) << false;
        QTest::newRow("search: vowel sign") << "ser" << serTable(with(ser, "قل", "قُل")) << false;
        // The replacement is made before serTable adds the header and the notice, so the carriage
        // return is at the end of the first verse line only.
        QTest::newRow("search: carriage return") << "ser" << serTable(with(ser, "\n", "\r\n")) << false;
        // After the two verses nothing may follow but an empty line and the notice. This line is
        // padded like a verse, so it is its place that is wrong.
        QTest::newRow("search: a line after the verses") << "ser" << BOM + "0\n" + ser + "\n x " << false;
        QTest::newRow("search: notice line without #") << "ser" << serTable(ser) + "\nplain" << false;
        QTest::newRow("roots: sound") << "rut" << RUT << true;
        QTest::newRow("roots: no byte-order mark") << "rut" << RUT.mid(3) << false;
        QTest::newRow("roots: padded") << "rut" << with(RUT, "0\n", "0\n ") << false;
        QTest::newRow("roots: alef with hamza") << "rut" << with(RUT, "اله", "أله") << false;
        QTest::newRow("roots: empty verse") << "rut" << BOM + utf8("0\n\nقول هو") << false;
        // The translations have other rules than the tables above: no header, no byte-order mark,
        // and a space at the start of a line is allowed. The English one has to be in small
        // letters.
        QTest::newRow("English: sound") << "en" << utf8("in the name of allah,\n say: \"he is.\"") + NOTICE << true;
        QTest::newRow("English: capital") << "en" << utf8("in the name of Allah,\nsay.") << false;
        QTest::newRow("English: byte-order mark") << "en" << BOM + "a\nb" << false;
        // The second verse is a single space, which counts as empty.
        QTest::newRow("English: empty verse") << "en" << utf8("a\n \n") << false;
        QTest::newRow("Persian: sound") << "fa" << QString("به نام خدا\nبگو: او یکی است").toUtf8() << true;
        // U+064A is the Arabic ya, which looks much like the Persian one but has another code, so
        // a search typed with Persian letters would miss the word.
        QTest::newRow("Persian: Arabic ya") << "fa" << QString("به نام خدا\nبگو: او \u064Aکی است").toUtf8() << false;
        QTest::newRow("Persian: Arabic kaf") << "fa" << QString("به نام خدا\nبگو: او ی\u0643ی است").toUtf8() << false;
        QTest::newRow("Persian: alef maksura") << "fa" << QString("به نام خدا\nعیس\u0649").toUtf8() << false;
    }
    void tableChecks()
    {
        QFETCH(QString, table);
        QFETCH(QByteArray, file);
        QFETCH(bool, good);
        // The column table picks the checker, and a name that is not ser, rut or en goes to the
        // Persian one. The 2 is the number of verses the file must hold.
        const bool failed = fails([&] {
            if (table == "ser")
                Check::searchTable(file, 2);
            else if (table == "rut")
                Check::rootTable(file, 2);
            else if (table == "en")
                Check::englishTable(file, 2);
            else
                Check::persianTable(file, 2);
        });
        QCOMPARE(failed, !good);
    }

    // The full text, the search table and the root table must have the same number of words in
    // each verse, since word n of one is taken to be word n of the others. Each of them is put out
    // of step in turn.
    void alignmentCheck()
    {
        QVERIFY(!fails([] { Check::alignment(FUL, serTable(SER.mid(3)), RUT, 2); }));
        // A word more in one of the three tables.
        QVERIFY(fails([] { Check::alignment(FUL, serTable(QString(" بسم الله \n قل هو احد ").toUtf8()), RUT, 2); }));
        QVERIFY(fails([] { Check::alignment(FUL, serTable(SER.mid(3)), BOM + QString("0\nسمو اله\nقول").toUtf8(), 2); }));
        // The full text is read strictly here: a doubled space is refused, although Arabic::words
        // accepts one in its input.
        QVERIFY(fails([] { Check::alignment(QString("0\nبِسمِ  اللَّهِ\nقُل هُوَ").toUtf8(), serTable(SER.mid(3)), RUT, 2); }));
    }

    // The dictionary is checked against the roots and the search table it was made from, so a file
    // can be well formed and still be refused for a wrong count, a missing root or a form that the
    // verses do not bear out.
    void rootDictionaryCheck_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("good");
        QTest::newRow("sound") << REF << true;
        QTest::newRow("no byte-order mark") << REF.mid(3) << false;
        QTest::newRow("out of order") << BOM + QString("1,سمو,بسم\n1,اله,الله\n1,قول,قل").toUtf8() << false;
        // The repeated line does not break a rising order that allows equals, so the order of the
        // roots has to be strict.
        QTest::newRow("root twice") << REF + QString("\n1,قول,قل").toUtf8() << false;
        // The bytes are the form قل with its comma. Without them the last line is left with count
        // and root only.
        QTest::newRow("two fields") << with(REF, ",\xD9\x82\xD9\x84", "") << false;
        // The value is still 1, but a count must be written in digits alone.
        QTest::newRow("count not decimal") << with(REF, "\n1,", "\n+1,") << false;
        QTest::newRow("count too high") << with(REF, "\n1,", "\n2,") << false;
        QTest::newRow("a form too many") << REF + QString(" قال").toUtf8() << false;
        QTest::newRow("a form twice") << REF + QString(" قل").toUtf8() << false;
        QTest::newRow("root missing") << BOM + QString("1,اله,الله\n1,سمو,بسم").toUtf8() << false;
        // The word هو does occur in the second verse, but without a root, so the dictionary may
        // not list it under one.
        QTest::newRow("root of no word") << REF + QString("\n1,هوی,هو").toUtf8() << false;
        // Lines are separated by line breaks, not ended by them, so a break after the last line
        // makes an empty one.
        QTest::newRow("empty line at the end") << REF + "\n" << false;
        QTest::newRow("Arabic kaf in the root") << with(REF, "قول", "\xD9\x83ول") << false;
    }
    void rootDictionaryCheck()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, good);
        QCOMPARE(fails([&] { Check::rootDictionary(file, ROOTS, serTable(SER.mid(3))); }), !good);
    }

    void codeUnitOrder()
    {
        // A root comes before the longer roots that begin with it; Persian letters outside the basic
        // block (ک ی) after every basic letter.
        QVERIFY(Check::before("ابب", "اببه"));
        QVERIFY(!Check::before("اببه", "ابب"));
        // The order is strict: a root does not come before itself. A check that wants every root
        // before the next one therefore catches repeats too.
        QVERIFY(!Check::before("ابب", "ابب"));
        QVERIFY(Check::before("وقی", "ک"));
        QVERIFY(Check::before("هو", "ی"));
    }

    // The key-word table: the root's transliteration, count and figures come from the data set.
    void keyWordTable()
    {
        const QList<KeyWords::Source> src = KeyWords::read("# a comment\n\n" + KEY_WORD + "\n");
        QCOMPARE(src.size(), 1);
        // The comment and the empty line are skipped but counted, so an entry knows the line of
        // the file where its first field stands and a message can point there.
        QCOMPARE(src[0].line, 3);
        const QByteArray table = KeyWords::table(src, keyWordData());
        QCOMPARE(QString::fromUtf8(table), KEY_LINE);
        // The last argument is the number of entries the table should have. It is given here
        // because the sample has one.
        QVERIFY(!fails([&] { KeyWords::check(table, keyWordData(), 1); }));
        QVERIFY(fails([&] { KeyWords::check(table, keyWordData()); })); // one line, not sixty

        QCOMPARE(KeyWords::transliteration("ربب"), QString("r-b-b"));
        QCOMPARE(KeyWords::transliteration("امن"), QString("ʾ-m-n"));
        // A letter may need two Latin ones, so the hyphens are what keeps the root's letters
        // apart.
        QCOMPARE(KeyWords::transliteration("شکر"), QString("sh-k-r"));
        QCOMPARE(KeyWords::transliteration("عذب"), QString("ʿ-dh-b"));
        QVERIFY(fails([] { KeyWords::transliteration("كتب"); }));

        // The source refuses an entry that lacks a field, a field given twice, an unknown name;
        // the table refuses a root the dictionary lacks, an unknown mark and a field with "@".
        QVERIFY(fails([] { KeyWords::read(QByteArray(KEY_WORD).replace("verse: 1:1\n", "")); }));
        QVERIFY(fails([] { KeyWords::read(KEY_WORD + "fa: رحمت\n"); }));
        QVERIFY(fails([] { KeyWords::read(KEY_WORD + "note: x\n"); }));
        // The entry itself is complete and can be read; it is table that finds no such root in the
        // dictionary.
        QVERIFY(fails([] { KeyWords::table(KeyWords::read(QByteArray(KEY_WORD).replace("root: رحم", "root: رحب")), keyWordData()); }));
        QVERIFY(fails([] { KeyWords::table(KeyWords::read(QByteArray(KEY_WORD).replace("{top}", "{most}")), keyWordData()); }));
        // @ separates the fields of the written table, so one inside a field would push those
        // behind it out of place.
        QVERIFY(fails([] { KeyWords::table(KeyWords::read(QByteArray(KEY_WORD).replace("Raḥīm", "Ra@ḥīm")), keyWordData()); }));
    }

    // A field of 0 or more puts value in place of that field of the sound line. The negative
    // numbers stand for changes to the whole: -1 none, -2 the last field dropped, -3 a byte-order
    // mark in front, -4 a second line with the same root.
    void keyWordCheck_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("sound") << -1 << "";
        QTest::newRow("nine fields") << -2 << "";
        QTest::newRow("byte-order mark") << -3 << "";
        QTest::newRow("the same root twice") << -4 << "";
        QTest::newRow("blank word") << 0 << " ";
        QTest::newRow("word not of the root") << 0 << "قلم";
        QTest::newRow("word with an Arabic ya") << 0 << "رحيم";
        QTest::newRow("blank transliteration") << 1 << "";
        QTest::newRow("root not in the dictionary") << 2 << "رحب";
        QTest::newRow("other root, its count") << 2 << "قول";
        QTest::newRow("transliteration") << 3 << "r-h-m";
        QTest::newRow("count") << 4 << "3";
        QTest::newRow("related word not of the root") << 5 << "کتاب";
        QTest::newRow("related word with an Arabic kaf") << 5 << "كرحیم";
        // Verse 1:2 exists, but its words are قول and هو, so it is no example of رحم.
        QTest::newRow("verse without the root") << 7 << "1:2";
        QTest::newRow("no such verse") << 7 << "2:2";
        // The number would be read as 1, but only the plain spelling without a leading zero is
        // accepted.
        QTest::newRow("verse written oddly") << 7 << "1:01";
        QTest::newRow("not chapter:verse") << 7 << "1";
        // The word is in the Persian text of 2:1, and the entry names 1:1: a quotation must come
        // from the entry's own verse, not from just any verse of the root.
        QTest::newRow("Persian quote not in the verse") << 8 << "«مهربان»";
        QTest::newRow("Persian quote left open") << 8 << "«رحمتگر";
        QTest::newRow("Persian commentary with an Arabic ya") << 8 << "ي";
        QTest::newRow("English quote not in the verse") << 9 << "\"ever-merciful\"";
        QTest::newRow("English quote differing only in case") << 9 << "\"most merciful\"";
        // The letters are all found in the verse, but the quotation stops in the middle of
        // "merciful". A plain search for the substring would let it pass.
        QTest::newRow("English quote ending inside a word") << 9 << "\"Most merci\"";
        QTest::newRow("English quote left open") << 9 << "\"most merciful";
        QTest::newRow("blank commentary") << 9 << "";
    }
    void keyWordCheck()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QStringList f = KEY_LINE.split('@');
        QByteArray table;
        int words = 1;
        if (field >= 0)
            f[field] = value;
        if (field == 2 && value == "قول")
            f[4] = "1"; // the count fits; the transliteration and the forms do not
        if (field == -2)
            f.removeLast();
        table = f.join('@').toUtf8();
        if (field == -3)
            table.prepend(BOM);
        if (field == -4) {
            QStringList g = f;
            // Another word that the dictionary has under the root, and a line count of 2 to match,
            // so that the repeated root is the fault left to find.
            g[0] = "رحیم";
            g[1] = "Raḥīm";
            table += '\n' + g.join('@').toUtf8();
            words = 2;
        }
        // Only the unchanged line, -1, may pass.
        QCOMPARE(fails([&] { KeyWords::check(table, keyWordData(), words); }), field != -1);
    }

    void keyVersesExist()
    {
        const QStringList lines = QString::fromUtf8(Dataset::keyVerses(standardCounts())).split('\n');
        QVERIFY(lines.size() >= 150 && lines.size() <= 220);
        // A set drops repeats, so equal sizes mean that no verse is listed twice.
        QCOMPARE(QSet<QString>(lines.cbegin(), lines.cend()).size(), lines.size());
        for (const QString& l : lines) {
            const QStringList cv = l.split(':');
            QCOMPARE(cv.size(), 2);
            // toUInt gives 0 for text that is not a number, so the lower bound also catches a
            // malformed verse number.
            QVERIFY2(cv[1].toUInt() >= 1 && cv[1].toUInt() <= Qrn::ttlVer(cv[0].toUInt()), qPrintable(l));
        }
        QVERIFY(lines.contains("2:255"));
        // Counts that lack a listed verse refuse the list.
        QVERIFY(fails([] { Dataset::keyVerses({7, 2}); }));
    }
    // The introduction rules, from a sound English and Persian text of chapter 1 and one fault
    // at a time.
    void introCheck_data()
    {
        // A sound text has three paragraphs: the first gives the facts on the chapter, which are
        // compared with the data, and the others cite the verses they speak of. Each faulty row
        // changes one spot of it.
        const QString en = QStringLiteral(
            "Al-Fatiha, \"The Opening\", is the first chapter. It is a Meccan chapter and has 7 verses. In the order of "
            "revelation it is number 5. It begins in juz 1, on page 1.\n\n"
            "It opens with praise (verses 1–4).\n\n"
            "Then a request for guidance (verse 6).\n");
        const QString fa = QStringLiteral(
            "سوره‌ی فاتحه، به معنای «گشاینده»، نخستین سوره‌ی قرآن است. این سوره‌ای مکی است و ۷ آیه دارد. در ترتیب نزول، "
            "سوره‌ی شماره‌ی ۵ است. در جزء ۱، صفحه‌ی ۱ آغاز می‌شود.\n\n"
            "سوره با ستایش آغاز می‌شود (آیات ۱ تا ۴).\n\n"
            "سپس هدایت را می‌خواهد (آیه‌ی ۶).\n");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("problem"); // empty: sound
        const auto row = [](const char* tag, const QString& name, const QByteArray& file, const QString& problem) {
            QTest::newRow(tag) << name << file << problem;
        };
        // Works on a copy of the sound text and replaces every place where from occurs. If from is
        // not found, the text stays sound and a row that expects a problem fails.
        const auto enWith = [&](const QString& from, const QString& to) { return QString(en).replace(from, to).toUtf8(); };
        const auto faWith = [&](const QString& from, const QString& to) { return QString(fa).replace(from, to).toUtf8(); };
        row("en sound", "en1.txt", en.toUtf8(), "");
        row("fa sound", "fa1.txt", fa.toUtf8(), "");
        row("byte-order mark", "en1.txt", "\xEF\xBB\xBF" + en.toUtf8(), "byte-order mark");
        // The byte C3 opens a sequence of two bytes, and the second is missing at the end of the
        // file.
        row("not UTF-8", "en1.txt", en.toUtf8() + "\xC3", "not UTF-8");
        row("title line", "en1.txt", "Al-Fatiha\n\n" + en.toUtf8(), "facts paragraph");
        row("two blank lines", "en1.txt", enWith("\n\nThen", "\n\n\nThen"), "single lines");
        row("two paragraphs", "en1.txt", enWith("\n\nThen a request for guidance (verse 6).", ""), "2 paragraphs");
        row("no final line break", "en1.txt", en.chopped(1).toUtf8(), "exactly one line break");
        row("double space", "en1.txt", enWith("with praise", "with  praise"), "stray spaces");
        row("verse count", "en1.txt", enWith("has 7 verses", "has 8 verses"), "verse count");
        // The right place is still in the text, but naming the other one as well is refused, even
        // in a denial.
        row("both places", "en1.txt", enWith("first chapter", "first, not Medinan, chapter"), "place");
        row("order", "en1.txt", enWith("number 5", "number 6"), "order of revelation");
        row("juz", "en1.txt", enWith("juz 1", "juz 2"), "juz");
        row("page", "en1.txt", enWith("page 1.", "page 3."), "page");
        // Chapter 1 has 7 verses. The range begins inside the chapter, so its end has to be
        // checked too.
        row("reference past the chapter", "en1.txt", enWith("(verse 6)", "(verses 6–8)"), "outside 1-7");
        row("no references", "en1.txt", enWith(" (verses 1–4)", "").replace(" (verse 6)", ""), "no verse references");
        // The language and the chapter are taken from the file's name, and there is no chapter
        // 115.
        row("unknown chapter", "en115.txt", en.toUtf8(), "no such chapter");
        row("fa place", "fa1.txt", faWith("مکی", "مدنی"), "place");
        row("fa Latin digits", "fa1.txt", faWith("۷ آیه", "7 آیه"), "Latin digits");
        row("fa Arabic yeh", "fa1.txt", faWith("سپس", "سپيس"), "Arabic yeh");
        row("fa mi apart", "fa1.txt", faWith("می‌خواهد", "می خواهد"), "written apart");
        row("fa reference past the chapter", "fa1.txt", faWith("(آیه‌ی ۶)", "(آیات ۶ تا ۹)"), "outside 1-7");
        // Patterns of wording: a meaning that only repeats the name, "our translation" where the
        // translator has a name, a range of two verses, and Persian words that need a half-space.
        row("en meaning repeats the name", "en1.txt", enWith("\"The Opening\"", "\"The Fatiha\""), "repeats the name");
        row("en meaning differs", "en1.txt", enWith("\"The Opening\"", "\"The Fatihah\""), "");
        row("en our translation", "en1.txt", enWith("with praise", "with praise, in our translation"), "name the translator");
        row("en our English translation", "en1.txt", enWith("with praise", "with what Our English Translation calls praise"),
            "name the translator");
        row("en named translator", "en1.txt", enWith("with praise", "with what Ahmed Ali's translation calls praise"), "");
        // Two neighbouring verses are written with "and"; a range is for three or more. The
        // message gives the wording to use.
        row("en two verses as a range", "en1.txt", enWith("(verse 6)", "(verses 6–7)"), "verses 6 and 7");
        row("en two verses with to", "en1.txt", enWith("(verse 6)", "(verse 6), as verses 6 to 7 say"), "verses 6 and 7");
        row("en two verses", "en1.txt", enWith("(verse 6)", "(verses 6 and 7)"), "");
        // The pair form is checked against the length of the chapter like a range: 6 is there, 8
        // is not.
        row("en verse pair past the chapter", "en1.txt", enWith("(verse 6)", "(verses 6 and 8)"), "outside 1-7");
        row("fa meaning repeats the name", "fa1.txt", faWith("«گشاینده»", "«فاتحه»"), "repeats the name");
        row("fa meaning repeats the name with its article", "fa1.txt", faWith("«گشاینده»", "«الفاتحه»"), "repeats the name");
        row("fa our translation", "fa1.txt", faWith("با ستایش", "با ستایشی که ترجمه‌ی ما آورده"), "name the translator");
        row("fa our Persian translation", "fa1.txt", faWith("با ستایش", "با ستایشی که ترجمه فارسی ما آورده"),
            "name the translator");
        row("fa two verses as a range", "fa1.txt", faWith("(آیه‌ی ۶)", "(آیات ۶ تا ۷)"), "«آیات n و n+1»");
        row("fa two verses", "fa1.txt", faWith("(آیه‌ی ۶)", "(آیات ۶ و ۷)"), "");
        row("fa verse pair past the chapter", "fa1.txt", faWith("(آیه‌ی ۶)", "(آیات ۶ و ۸)"), "outside 1-7");
        // For this and the next two rows the message holds the corrected spelling, with its
        // half-space, and the expected text looks for that.
        row("fa word without its half-space", "fa1.txt", faWith("سپس هدایت", "بعلاوه هدایت"), "به‌علاوه");
        row("fa plural ending apart", "fa1.txt", faWith("با ستایش", "با ستایش ها"), "ستایش‌ها");
        row("fa ezafe apart", "fa1.txt", faWith("سوره با", "سوره ی فاتحه با"), "سوره‌ی");
        // Words inside «» are quoted from elsewhere, so the spelling rules leave them as they are.
        row("fa quotation keeps its spelling", "fa1.txt", faWith("هدایت را می‌خواهد", "«آنها را هدایت کن» را می‌خواهد"), "");
    }
    void introCheck()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(QString, problem);
        QList<Intros::Facts> facts(114);
        // Only chapter 1 gets its facts: 7 verses, Meccan, fifth in the order of revelation,
        // beginning in juz 1 on page 1. These are the values the sound texts state.
        facts[0] = {7, QStringLiteral("Meccan"), 5, 1, 1};
        const QStringList got = Intros::check(name, file, facts);
        if (problem.isEmpty()) {
            // A sound text must give no message at all. On failure the messages are printed.
            QVERIFY2(got.isEmpty(), qPrintable(got.join('\n')));
        } else {
            // One fault may lead to several messages, so the expected words are looked for in all
            // of them together.
            QVERIFY2(got.size() >= 1 && got.join('\n').contains(problem), qPrintable(got.join('\n')));
            QVERIFY(got.first().startsWith(name + ": "));
        }
    }

    // A folder of introductions: a faulty file and one no list names are problems; the listed
    // files not there are missing, apart.
    void introFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto put = [&](const QString& name, const QByteArray& b) {
            // The file object is local, so it is closed, and its content written out, when the
            // lambda returns and before the folder is read.
            QFile f(dir.path() + '/' + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(b);
        };
        put("en1.txt", "Al-Fatiha is a Meccan chapter and has 7 verses. In the order of revelation it is number 5. It begins in "
                       "juz 1, on page 1.\n\nPraise (verses 1–4).\n\nRequest (verse 6).\n");
        put("fa6.txt", "x\n");
        put("en114.txt", "Too short.\n");
        QList<Intros::Facts> facts(114, Intros::Facts{6, QStringLiteral("Meccan"), 21, 30, 604});
        facts[0] = {7, QStringLiteral("Meccan"), 5, 1, 1};
        const Intros::Report r = Intros::checkFolder(dir.path(), facts);
        QCOMPARE(r.files, 3);
        QVERIFY(r.problems.filter("en1.txt").isEmpty());
        // Exactly one message, though the text would also break the rules on content: a file that
        // no list names is reported as such and not judged further.
        QCOMPARE(r.problems.filter("fa6.txt").size(), 1);
        QVERIFY(!r.problems.filter("en114.txt").isEmpty());
        // The two lists name 70 and 54 files. Two of those are in the folder, en1 and en114; en114
        // is faulty but present, so it is not missing. fa6 is on no list and does not change the
        // sum.
        QCOMPARE(r.missing.size(), 70 + 54 - 2);
        QVERIFY(r.missing.contains("fa2.txt") && r.missing.contains("en46.txt"));
        QVERIFY(!r.missing.contains("en1.txt") && !r.missing.contains("en114.txt"));
        // Every listed chapter carries the marker, but English 46.
        QVERIFY(Intros::marked("en", 1) && !Intros::marked("en", 46) && Intros::marked("fa", 46));
        QVERIFY(!Intros::marked("fa", 6) && !Intros::marked("en", 2));
    }

    void revelationTable_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<bool>("sound");
        // Lines that begin with # are a notice and are skipped. The columns after it start with
        // chapter, verse count, place and order of revelation.
        const QByteArray head = "# source notice\n#\n";
        QTest::newRow("sound") << head + "1|7|Meccan|2|Al-Faatiha|The Opening\n2|286|Medinan|1|Al-Baqara|The Cow\n" << true;
        QTest::newRow("verse count") << head + "1|7|Meccan|2|A|B\n2|285|Medinan|1|C|D\n" << false;
        QTest::newRow("place") << head + "1|7|Makkah|2|A|B\n2|286|Medinan|1|C|D\n" << false;
        // The orders must be a numbering without repeats, so a second 1 is refused.
        QTest::newRow("order twice") << head + "1|7|Meccan|1|A|B\n2|286|Medinan|1|C|D\n" << false;
        QTest::newRow("a chapter short") << head + "1|7|Meccan|1|A|B\n" << false;
        // Both chapters are there with the right values, but the lines have to follow the chapter
        // numbers.
        QTest::newRow("out of order") << head + "2|286|Medinan|1|C|D\n1|7|Meccan|2|A|B\n" << false;
        QTest::newRow("a column short") << head + "1|7|Meccan|2|A\n2|286|Medinan|1|C|D\n" << false;
    }
    void revelationTable()
    {
        QFETCH(QByteArray, table);
        QFETCH(bool, sound);
        QCOMPARE(fails([&] { Intros::revelation(table, {7, 286}); }), !sound);
        if (sound) {
            const QList<Intros::Revelation> r = Intros::revelation(table, {7, 286});
            QCOMPARE(r[1].place, QString("Medinan"));
            QCOMPARE(r[1].order, 1);
            // Where each chapter begins: chapter 2 in juz 1 on page 2 here.
            const QList<Intros::Facts> f = Intros::facts({7, 286}, r, "0\n1|1\n2|100", "0\n1|1\n2|1\n2|5");
            QCOMPARE(f[0].juz, 1);
            QCOMPARE(f[0].page, 1);
            QCOMPARE(f[1].juz, 1);
            QCOMPARE(f[1].page, 2);
        }
    }
};

// Makes a main without an application object, so a test added here cannot rely on one, for example
// for an event loop. The class is defined in a source file, which is why the moc output has to be
// included after it.
QTEST_APPLESS_MAIN(TstDtatool)
#include "tst_dtatool.moc"
