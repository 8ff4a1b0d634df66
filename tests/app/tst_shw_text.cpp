/*
 * Opens the reader page inside a test application and compares what its text fields, scroll area
 * and board hold with fixed expectations. A test puts its data files and settings in place first,
 * then openAt selects the verse and navigates, because the text is composed as the page opens. The
 * small accessors below then walk from the current page down to the text field. Settings,
 * selection and loaded data are static and shared by the page and the test, so a test changes the
 * page by writing them and reopening it or calling update(). Animations advance through
 * TestApp::run, whose argument is in milliseconds.
 */
#include "app/App.h"
#include "ast/Bck.h"
#include "ast/Dta.h"
#include "ast/Hlp.h"
#include "plat/IOSScrollArea.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "ast/Pth.h"
#include "ast/Qrn.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "TestApp.h"
#include "plat/TextField.h"
#include "LogCapture.h"
#include "app/shw/Shw.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/bdy/txtBrd/TxtBrd.h"
#include "app/shw/bdy/txtBrd/textMc/TextMc.h"
#include <QGraphicsView>
#include <QtTest>

// The reader's verse text: the composition of each display mode in both interfaces with the
// styles of its parts, the base font per size step, the opening formula and the notice, the
// scroll rule, the vertical rescale, the maximised layout and the swipe.
namespace {

// Superscript alef, placed in both languages' entries: verseString expects it to be gone from the
// Persian text and kept in the English one.
const QChar ALEF(0x0670);

// Chapter 2 as test files: entries with footnote marks, insertions, equivalents, a rule,
// footnotes, references in () and [], en-dash ranges and the introduction link; faulty ones
// (a bracket closed only in the notes, one never closed, a short rule, "(" without ")"); the
// file ends after verse 5.
QString faEntry(int v)
{
    // Composition rows find their characters by searching these strings, so changing a word, a
    // digit or the length of a rule can move or break several rows. Verse 2 has no rule, verse 3
    // closes its bracket after a rule of 14 underscores, verse 4 has a rule of 13 and verse 5 ends
    // in one of 3.
    switch (v) {
    case 1:
        return QString::fromUtf8("به نام 1 خداوند [بسیار] مهربان [=رحمان] خاص3 الرَّحْم") + ALEF
            + QString::fromUtf8("نِ\n______________\n1 - (پیشگفتار این سوره)\n"
                                "2- بنگرید (7:71) و [2:165] و [مقایسه کنید: (7:73)، (11:61)] و (103:1–2) و [69:1–3] و (1:8)\n\n"
                                "3- پایان (2:5");
    case 2:
        return QString::fromUtf8("(2:12) ترجمه بی پاورقی 5 با [درج] و [2:10] و (2:11)");
    case 3:
        return QString::fromUtf8("ترجمه [باز بی بستن 4 ادامه\n______________\n1- یادداشت ] پایان");
    case 4:
        return QString::fromUtf8("ترجمه [باز 7\n_____________\nیادداشت");
    case 5:
        return QString::fromUtf8("ترجمه 6\n___");
    }
    // Verses without a case give an empty string, which is also what the missing-entry rows of
    // verseString expect in place of the translation.
    return {};
}

QString enEntry(int v)
{
    // Verse 1 has a rule of 14 underscores, verse 2 one of 15, so the two show where the notes
    // style begins for different rule lengths.
    switch (v) {
    case 1:
        return QStringLiteral("In the name of [God] the [=Merciful] 1 \n\n______________\n[Preface of this chapter]\n"
                              "See (7:71), [2:165] and [Compare: (7:73), (11:61)] or [69:1\u20133].");
    case 2:
        return QStringLiteral("Text with x") + ALEF + QStringLiteral("y kept\n_______________\nNote (2:5)");
    }
    return {};
}

// Builds a chapter file: the chapter number, then "@" and an entry for each verse. Two verses give
// "2@entry1@entry2", so splitting at "@" puts an entry at the index of its verse number; an entry
// must therefore contain no "@" itself.
QByteArray file(QString (*entry)(int), int verses)
{
    QString f = QStringLiteral("2");
    for (int v = 1; v <= verses; ++v)
        f += QLatin1Char('@') + entry(v);
    return f.toUtf8();
}

// The Persian file holds five verses and the English one two. Call it before openAt, so that the
// reader composes from these entries.
void putChapter2(const TestApp& app)
{
    app.putData("qrn/2.txt", file(faEntry, 5));
    app.putData("qrn/en/2.txt", file(enEntry, 2));
}

// Null when the current page is not the reader. The accessors below dereference it unchecked, so
// they are valid only while the reader is open. They look the objects up at every call, which
// matters in scrollRule, where the page is left and opened again.
shw::Shw* reader() { return dynamic_cast<shw::Shw*>(App::thsPge()); }
shw::TxtBrd* board() { return reader()->bdy->txtBrd; }
shw::TextMc* text() { return board()->textMc; }
TextField* field() { return text()->tlfText; }

// The selection has to be set before the move, since the reader takes its verse from it. The run
// afterwards lets the page change proceed before anything is inspected.
void openAt(unsigned c, unsigned v)
{
    Sel::chpNum = c;
    Sel::verNum = v;
    Mov::fwd("shw");
    TestApp::run();
}

QString arabic(unsigned c, unsigned v) { return Dta::qrnFul.value(Qrn::getVerID(c, v)); }

}

// Qt Test runs a slot once per row of the table that the slot of the same name with "_data" fills.
// Every test builds its own TestApp, and the settings it depends on are written after that and
// before the reader opens.
class TstShwText : public QObject {
    Q_OBJECT
private slots:
    // Each row: a character of the field text found by a probe and an offset into it, and the
    // format it shows.
    void composition_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<unsigned>("verse");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<int>("offset");
        // A row's value must have exactly its column's type, which is why colours written in place
        // end in "u", verses are 1u and sizes carry a decimal point; a plain 0x660000 would be an
        // int and not match this column.
        QTest::addColumn<uint>("colour");
        QTest::addColumn<double>("size");
        QTest::addColumn<QString>("family");
        // The sizes in the rows belong to step S3: 50 for the Persian translation, 37 for the
        // English one and 62 for Arabic alone, the same numbers as the S3 line of the baseFont
        // table.
        const QString zar = "B Zar", naskh = "Naskh", fr = "Franklin Gothic Medium", tnr = "Times New Roman";
        const uint base = 0x151515, mark = 0x990000, ins = 0x000088, eq = 0x006E00, fn = 0x000020, link = 0x00008C;
        auto u = [](const char* s) { return QString::fromUtf8(s); };
        auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };

        // Persian interface, translation (50 is the digit of S3).
        row("fa: translation") << "fa" << "fa" << 1u << u("خداوند") << 0 << base << 50.0 << zar;
        // The spaces in the probe matter. The search takes the first match, and " 1 " fits the
        // mark in the translation but not the note's own number, which follows a line break. The
        // mark's size is 32.5 in the English rows too, where the translation is 37 instead of 50,
        // so it does not scale with the translation.
        row("fa: mark between words") << "fa" << "fa" << 1u << " 1 " << 1 << mark << 32.5 << zar;
        row("fa: mark inside a word") << "fa" << "fa" << 1u << u("خاص3") << 3 << mark << 32.5 << zar;
        // Offset 0 is the bracket itself: the brackets take the insertion's style along with the
        // words, as the next row checks for the closing one.
        row("fa: insertion") << "fa" << "fa" << 1u << u("[بسیار") << 0 << ins << 40.0 << zar;
        row("fa: insertion's closing bracket") << "fa" << "fa" << 1u << u("بسیار]") << 5 << ins << 40.0 << zar;
        // Offset 2 skips "[=" and lands on the first letter. The equivalent's own colour exists in
        // the Persian interface; the English rows expect "[=" to look like any insertion.
        row("fa: equivalent") << "fa" << "fa" << 1u << u("[=رحمان") << 2 << eq << 40.0 << zar;
        // Offset 13 is the last of the 14 underscores, so the whole rule still belongs to the
        // translation and the notes style starts after it.
        row("fa: the rule keeps the translation style") << "fa" << "fa" << 1u << "______________" << 13 << base << 50.0 << zar;
        row("fa: footnotes") << "fa" << "fa" << 1u << u("بنگرید") << 0 << fn << 40.0 << zar;
        row("fa: a note's number is no mark") << "fa" << "fa" << 1u << u("2- بنگرید") << 0 << fn << 40.0 << zar;
        row("fa: reference in ()") << "fa" << "fa" << 1u << "7:71" << 0 << link << 40.0 << zar;
        // For an ordinary reference the digits are coloured and the brackets stay in the notes
        // style. The introduction link differs: its rows check that both of its brackets are part
        // of the link.
        row("fa: a reference's bracket") << "fa" << "fa" << 1u << "(7:71" << 0 << fn << 40.0 << zar;
        row("fa: reference in []") << "fa" << "fa" << 1u << "2:165" << 4 << link << 40.0 << zar;
        // The bracket holds words and several references, so it is not a link as a whole, while
        // the references in () inside it still are.
        row("fa: a list to compare is no reference") << "fa" << "fa" << 1u << u("مقایسه") << 0 << fn << 40.0 << zar;
        row("fa: reference inside the list") << "fa" << "fa" << 1u << "11:61" << 0 << link << 40.0 << zar;
        // Offset 6 of "103:1–2" is the digit after the dash, which shows that the link covers the
        // range to its end and not just "103:1".
        row("fa: range in ()") << "fa" << "fa" << 1u << u("103:1–2") << 6 << link << 40.0 << zar;
        row("fa: range in []") << "fa" << "fa" << 1u << u("69:1–3") << 5 << link << 40.0 << zar;
        // Chapter 1 has seven verses, so 1:8 names no verse and stays plain note text although it
        // has the form of a reference.
        row("fa: verse past the chapter's count") << "fa" << "fa" << 1u << "1:8" << 0 << fn << 40.0 << zar;
        row("fa: ( without )") << "fa" << "fa" << 1u << "(2:5" << 1 << fn << 40.0 << zar;
        row("fa: introduction link") << "fa" << "fa" << 1u << u("(پیشگفتار") << 0 << link << 40.0 << zar;
        row("fa: introduction link's end") << "fa" << "fa" << 1u << u("سوره)") << 4 << link << 40.0 << zar;
        // In the Persian interface the mode "en" still shows the Persian translation, with the
        // Persian styles; the English interface treats "fa" and "arfa" in the mirrored way.
        row("fa: mode en is Persian") << "fa" << "en" << 1u << u("[=رحمان") << 2 << eq << 40.0 << zar;
        // Persian interface, Arabic with the translation, and Arabic alone.
        row("arfa: Arabic part") << "fa" << "arfa" << 1u << "\n" << 1 << 0x660000u << 60.0 << naskh;
        // The Arabic part is followed by one space and two line breaks. This probe finds that
        // space, the last character that must still have the Arabic style.
        row("arfa: space ending the Arabic part") << "fa" << "arfa" << 1u << " \n\n" << 0 << 0x660000u << 60.0 << naskh;
        row("arfa: translation") << "fa" << "arfa" << 1u << u("خداوند") << 0 << base << 50.0 << zar;
        row("arfa: mark") << "fa" << "arfa" << 1u << u("خاص3") << 3 << mark << 32.5 << zar;
        row("arfa: reference") << "fa" << "arfa" << 1u << "7:71" << 0 << link << 40.0 << zar;
        row("arfa: introduction link") << "fa" << "arfa" << 1u << u("پیشگفتار") << 0 << link << 40.0 << zar;
        // Arabic alone keeps the field's base format, colour 0x151515 at 62, whereas Arabic above
        // a translation is styled as a range, 0x660000 at 60.
        row("ar: no range styles") << "fa" << "ar" << 1u << "\n" << 1 << base << 62.0 << naskh;
        // Without a rule: no marks and no footnotes; references from index 14 on.
        row("no rule: a digit is no mark") << "fa" << "fa" << 2u << " 5 " << 1 << base << 50.0 << zar;
        row("no rule: insertion") << "fa" << "fa" << 2u << u("[درج]") << 4 << ins << 40.0 << zar;
        row("no rule: reference in []") << "fa" << "fa" << 2u << "2:10" << 0 << link << 40.0 << zar;
        row("no rule: reference in ()") << "fa" << "fa" << 2u << "2:11" << 0 << link << 40.0 << zar;
        // The field text begins with a line break and then "(2:12)", so the probe is found at
        // index 2, below 14, and the digits keep the base style. The other two references of this
        // verse lie beyond that index.
        row("no rule: reference before index 14") << "fa" << "fa" << 2u << "2:12" << 0 << base << 50.0 << zar;
        // A bracket closed only in the notes runs to that "]", the rule and notes on the way
        // included; one never closed runs to the end of the translation and no further.
        row("[ closed in the notes: translation after it") << "fa" << "fa" << 3u << u("بستن") << 0 << ins << 40.0 << zar;
        // A mark wins over the insertion around it: the digit keeps the mark's colour and size
        // although the open bracket colours the text on both sides.
        row("[ closed in the notes: a digit in it is a mark") << "fa" << "fa" << 3u << " 4 " << 1 << mark << 32.5 << zar;
        // Contrast with verse 1, where the rule has the translation's style: here it lies between
        // "[" and its "]" and takes the insertion's.
        row("[ closed in the notes: the rule") << "fa" << "fa" << 3u << "______________" << 0 << ins << 40.0 << zar;
        row("[ closed in the notes: a note before the ]") << "fa" << "fa" << 3u << u("1- یادداشت") << 3 << ins << 40.0 << zar;
        row("[ closed in the notes: the ]") << "fa" << "fa" << 3u << u("] پایان") << 0 << ins << 40.0 << zar;
        row("[ closed in the notes: after the ]") << "fa" << "fa" << 3u << u("پایان") << 0 << fn << 40.0 << zar;
        row("[ never closed: translation after it") << "fa" << "fa" << 4u << u("باز") << 0 << ins << 40.0 << zar;
        row("[ never closed: a digit in it is a mark") << "fa" << "fa" << 4u << " 7" << 1 << mark << 32.5 << zar;
        row("[ never closed: not the rule") << "fa" << "fa" << 4u << "_____________" << 0 << base << 50.0 << zar;
        // Rules of other lengths, and one that ends the entry.
        row("13 underscores: first note character") << "fa" << "fa" << 4u << u("یادداشت") << 0 << base << 50.0 << zar;
        // The rows fit a notes style that begins 15 characters after the rule's first underscore.
        // With 13 underscores and a line break the first note character is at 14, still in the
        // base style, and the second at 15. With 14 underscores the notes start exactly at 15, and
        // with 15 the last underscore, at 14, keeps the translation's style.
        row("13 underscores: second note character") << "fa" << "fa" << 4u << u("یادداشت") << 1 << fn << 40.0 << zar;
        // Offset 4 is the second of the line breaks that close the field text: three underscores
        // end the entry, and even its last character stays in the base style.
        row("short rule at the end: no notes") << "fa" << "fa" << 5u << "___\n\n" << 4 << base << 50.0 << zar;
        // Even a rule of three underscores with nothing after it turns digits into marks; in verse
        // 2, which has no rule, " 5 " stays plain.
        row("short rule at the end: marks") << "fa" << "fa" << 5u << " 6" << 1 << mark << 32.5 << zar;

        // English interface.
        row("en: translation") << "en" << "en" << 1u << "name" << 0 << 0x333333u << 37.0 << fr;
        row("en: insertion") << "en" << "en" << 1u << "[God" << 0 << ins << 33.0 << fr;
        row("en: [= is an insertion") << "en" << "en" << 1u << "[=Merciful" << 2 << ins << 33.0 << fr;
        row("en: mark") << "en" << "en" << 1u << " 1 " << 1 << mark << 32.5 << fr;
        row("en: notes") << "en" << "en" << 1u << "See" << 0 << 0x000040u << 33.0 << tnr;
        row("en: reference in ()") << "en" << "en" << 1u << "7:71" << 0 << link << 30.0 << tnr;
        row("en: reference in []") << "en" << "en" << 1u << "2:165" << 0 << link << 30.0 << tnr;
        row("en: list to compare") << "en" << "en" << 1u << "Compare" << 0 << 0x000040u << 33.0 << tnr;
        row("en: reference inside the list") << "en" << "en" << 1u << "11:61" << 0 << link << 30.0 << tnr;
        row("en: range") << "en" << "en" << 1u << "69:1" << 0 << link << 30.0 << tnr;
        // The link opens the notes but is drawn in the translation's face, not the notes' serif.
        row("en: introduction link") << "en" << "en" << 1u << "Preface" << 0 << link << 33.0 << fr;
        row("en: mode fa is English") << "en" << "fa" << 1u << "[God" << 0 << ins << 33.0 << fr;
        row("en: mode arfa is English") << "en" << "arfa" << 1u << "name" << 0 << 0x333333u << 37.0 << fr;
        row("en: ar") << "en" << "ar" << 1u << "\n" << 1 << base << 62.0 << naskh;
        row("en: 15 underscores, the last one") << "en" << "en" << 2u << "_\nNote" << 0 << 0x333333u << 37.0 << fr;
        row("en: 15 underscores, the notes") << "en" << "en" << 2u << "Note" << 0 << 0x000040u << 33.0 << tnr;
        row("en: 15 underscores, a reference") << "en" << "en" << 2u << "2:5" << 0 << link << 30.0 << tnr;
    }
    void composition()
    {
        QFETCH(QString, lng);
        QFETCH(QString, mode);
        QFETCH(unsigned, verse);
        QFETCH(QString, probe);
        QFETCH(int, offset);
        QFETCH(uint, colour);
        QFETCH(double, size);
        QFETCH(QString, family);
        TestApp app(lng);
        putChapter2(app);
        Stn::shwLng = mode;
        openAt(2, verse);
        // The first match counts, so a probe must be long enough not to occur earlier in the field
        // text. If it is not found, the failure prints that whole text.
        const int at = int(field()->text().indexOf(probe));
        QVERIFY2(at >= 0, qPrintable(field()->text()));
        const TextField::Format f = field()->formatAt(at + offset);
        // The mask drops the alpha byte. A missing colour reads as 0, a missing size as 0 and a
        // missing family as empty; no row expects these values, so an unset format fails instead
        // of passing by accident.
        QCOMPARE(f.colour.value_or(QColor()).rgb() & 0xFFFFFF, colour);
        QCOMPARE(f.size.value_or(0), size);
        QCOMPARE(f.family.value_or(QString()), family);
    }

    // The field text of each mode, from the chapter file of the interface language.
    void verseString_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<unsigned>("verse");
        // The field text is always framed by one line break before and two after. Arabic also ends
        // in a space, and with "arfa" the two line breaks after that space part it from the
        // translation.
        QTest::addColumn<QString>("shown"); // {ar}, {fa} and {en} stand for the verse's texts
        QTest::addColumn<bool>("arfa");
        QTest::newRow("fa arfa") << "fa" << "arfa" << 1u << "\n{ar} \n\n{fa}\n\n" << true;
        QTest::newRow("fa ar") << "fa" << "ar" << 1u << "\n{ar} \n\n" << false;
        QTest::newRow("fa fa") << "fa" << "fa" << 1u << "\n{fa}\n\n" << false;
        QTest::newRow("fa en") << "fa" << "en" << 1u << "\n{fa}\n\n" << false;
        QTest::newRow("en en, superscript alef kept") << "en" << "en" << 2u << "\n{en}\n\n" << false;
        QTest::newRow("en fa") << "en" << "fa" << 2u << "\n{en}\n\n" << false;
        QTest::newRow("en arfa") << "en" << "arfa" << 2u << "\n{en}\n\n" << false;
        QTest::newRow("en ar") << "en" << "ar" << 2u << "\n{ar} \n\n" << false;
        // An empty entry leaves the frame alone: one line break, nothing, and two more make three.
        QTest::newRow("entry missing from the file") << "fa" << "fa" << 6u << "\n\n\n" << false;
        QTest::newRow("entry missing, arfa") << "fa" << "arfa" << 7u << "\n{ar} \n\n\n\n" << true;
    }
    void verseString()
    {
        QFETCH(QString, lng);
        QFETCH(QString, mode);
        QFETCH(unsigned, verse);
        QFETCH(QString, shown);
        QFETCH(bool, arfa);
        TestApp app(lng);
        putChapter2(app);
        Stn::shwLng = mode;
        // Cleared just before opening, so that the check at the end sees messages of this opening
        // and none from earlier rows.
        LogCapture::clear();
        openAt(2, verse);
        QString fa = faEntry(int(verse));
        fa.remove(ALEF);
        // The expected string is assembled from the same entries that were written to the files,
        // with the superscript alef taken out of the Persian one first.
        const QString want = QString(shown).replace("{ar}", arabic(2, verse)).replace("{fa}", fa).replace("{en}", enEntry(int(verse)));
        QCOMPARE(field()->text(), want);
        // txt is the field text without its frame, one character in front and two behind.
        // "\nab\n\n" has length 5, so mid(1, 2) gives "ab"; for a missing entry the length is 3
        // and the result is empty.
        QCOMPARE(text()->txt, want.mid(1, want.size() - 3));
        // The index of the two line breaks that end the Arabic part, or -1 when there are not two
        // parts. The first match is the right one because the Arabic comes first.
        QCOMPARE(text()->NewNewIdx, arfa ? int(want.indexOf("\n\n")) : -1);
        // The Persian file ends after verse 5, so the rows for verses 6 and 7 must log the missing
        // entry and the others must not.
        QCOMPARE(LogCapture::has("shw: no entry for 2:"), verse > 5);
    }

    void baseFont_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("step");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("line");
        // One line per size step, S1 to S5, holding three pairs of font size and line height:
        // Arabic, Persian, English. For S3 that is 62/110, 50/75 and 37/62.
        const QList<QList<int>> table{{50, 88, 40, 60, 30, 50},
                                      {56, 99, 45, 67, 33, 56},
                                      {62, 110, 50, 75, 37, 62},
                                      {68, 121, 55, 82, 41, 68},
                                      {75, 132, 60, 90, 45, 75}};
        for (int s = 0; s < 5; ++s) {
            const QString step = QString("S%1").arg(s + 1);
            const QList<int>& r = table[s];
            QTest::addRow("%s ar", qPrintable(step)) << "fa" << "ar" << step << double(r[0]) << double(r[1]);
            QTest::addRow("%s fa", qPrintable(step)) << "fa" << "fa" << step << double(r[2]) << double(r[3]);
            QTest::addRow("%s en", qPrintable(step)) << "en" << "en" << step << double(r[4]) << double(r[5]);
        }
    }
    void baseFont()
    {
        QFETCH(QString, lng);
        QFETCH(QString, mode);
        QFETCH(QString, step);
        QFETCH(double, size);
        QFETCH(double, line);
        TestApp app(lng);
        Stn::shwLng = mode;
        Stn::fntSiz = step;
        // The step's name and its number are separate settings; the test writes both so that they
        // agree when the reader opens.
        Stn::fntSizDgt = Stn::sizeOf(step);
        openAt(2, 2);
        TextField* f = field();
        QCOMPARE(f->fontSize(), size);
        QCOMPARE(f->lineHeight(), line);
        QCOMPARE(f->lineHeightMode(), TextField::LineHeight::Fixed);
        // The mode alone decides here because the table pairs "en" with the English interface; in
        // the Persian interface the same mode would show Persian.
        const bool en = mode == "en";
        QCOMPARE(f->family(), QString(mode == "ar" ? "Naskh" : en ? "Franklin Gothic Medium" : "B Zar"));
        QCOMPARE(f->colour(), QColor(en ? "#333333" : "#151515"));
        QCOMPARE(f->direction(), en ? Qt::LeftToRight : Qt::RightToLeft);
        QCOMPARE(f->locale(), QString(en ? "en_US" : "fa_IR"));
        QCOMPARE(f->align(), TextField::Align::Justify);
        QCOMPARE(f->startIndent(), 15.0);
        QCOMPARE(f->endIndent(), 15.0);
        QCOMPARE(f->innerMargins(), QMarginsF(2, 2, 2, 2));
        QCOMPARE(f->baselineShift(), 0.0);
    }

    // "arfa" with real verses at every size step: no glyph of a line overlaps one of the next
    // line that has glyphs, the tall pause marks above the Arabic and the marks below it
    // included; the Persian part keeps its line height.
    void arfaLinesClearEachOther_data()
    {
        QTest::addColumn<QString>("step");
        for (const char* step : {"S1", "S2", "S3", "S4", "S5"})
            QTest::newRow(step) << QString(step);
    }
    void arfaLinesClearEachOther()
    {
        QFETCH(QString, step);
        TestApp app;
        Stn::shwLng = "arfa";
        Stn::fntSiz = step;
        Stn::fntSizDgt = Stn::sizeOf(step);
        const QList<QPair<unsigned, unsigned>> verses{{2, 13}, {2, 61}, {2, 74}, {2, 111}, {2, 233},
                                                      {2, 282}, {6, 143}, {6, 161}, {28, 27}};
        for (const auto& [c, v] : verses) {
            openAt(c, v);
            const TextField* f = field();
            QList<QList<QRectF>> lines;
            for (int k = 0; k < f->lineCount(); ++k)
                lines << f->glyphBoxes(k);
            // Makes sure there is something to compare; with no lines the loops below would pass
            // without checking anything.
            QVERIFY(lines.size() > 4);
            for (int k = 0; k < lines.size(); ++k) {
                // Lines without glyphs, such as an empty one between the two parts, are skipped,
                // so the last Arabic line is compared with the first line of the translation.
                int next = k + 1;
                while (next < lines.size() && lines[next].isEmpty())
                    ++next;
                if (lines[k].isEmpty() || next >= lines.size())
                    continue;
                for (const QRectF& a : lines[k])
                    for (const QRectF& b : lines[next])
                        QVERIFY2(!a.intersects(b), qPrintable(QString("%1:%2 lines %3 and %4: %5,%6 %7x%8 and %9,%10 %11x%12")
                                                                  .arg(c).arg(v).arg(k).arg(next)
                                                                  .arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height())
                                                                  .arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height())));
            }
            // The translation's lines stand the base line height apart.
            const int at = text()->NewNewIdx + 2;
            // NewNewIdx points at the first of the two line breaks, so the translation's first
            // character is two further on. The checks need Arabic above that line and a second
            // translation line below it to measure the distance.
            const int first = f->lineIndexOfChar(at);
            QVERIFY(first > 0 && first + 1 < f->lineCount());
            QCOMPARE(f->lineRect(first + 1).top() - f->lineRect(first).top(), f->lineHeight());
        }
    }

    // The formula needs a mode that shows Arabic, verse 1, and a chapter other than 1 and 9: in
    // chapter 1 it is the first verse itself, and chapter 9 has none.
    void openingFormula_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<unsigned>("chapter");
        QTest::addColumn<unsigned>("verse");
        QTest::addColumn<bool>("shown");
        QTest::newRow("2:1 ar") << "fa" << "ar" << 2u << 1u << true;
        QTest::newRow("2:1 arfa") << "fa" << "arfa" << 2u << 1u << true;
        QTest::newRow("2:1 fa") << "fa" << "fa" << 2u << 1u << false;
        QTest::newRow("2:2 ar") << "fa" << "ar" << 2u << 2u << false;
        QTest::newRow("1:1 ar") << "fa" << "ar" << 1u << 1u << false;
        QTest::newRow("9:1 arfa") << "fa" << "arfa" << 9u << 1u << false;
        QTest::newRow("114:1 arfa") << "fa" << "arfa" << 114u << 1u << true;
        QTest::newRow("en 2:1 ar") << "en" << "ar" << 2u << 1u << true;
        QTest::newRow("en 2:1 en") << "en" << "en" << 2u << 1u << false;
    }
    void openingFormula()
    {
        QFETCH(QString, lng);
        QFETCH(QString, mode);
        QFETCH(unsigned, chapter);
        QFETCH(unsigned, verse);
        QFETCH(bool, shown);
        TestApp app(lng);
        Stn::shwLng = mode;
        openAt(chapter, verse);
        TextField* bsm = text()->tlfBsm;
        QCOMPARE(bsm->isVisible(), shown);
        // Text and font are checked in every row, so they must be set even while the formula is
        // hidden.
        QCOMPARE(bsm->text(), QString::fromUtf8("بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ "));
        QCOMPARE(bsm->fontSize(), 44.0);
        QCOMPARE(bsm->family(), QString("Naskh"));
        if (shown) {
            // It stands above the verse's first line.
            const QRectF b = text()->mapRectFromItem(bsm, bsm->box());
            // Character 0 of the field is the leading line break, so character 1 is the first one
            // of the verse. Both boxes are mapped into the text clip, because the two fields have
            // separate coordinates.
            const QRectF first = text()->mapRectFromItem(field(), field()->charBoundaries(1));
            QVERIFY2(b.bottom() <= first.top() + 1, qPrintable(QString("%1 %2").arg(b.bottom()).arg(first.top())));
        }
    }

    // Three conditions must hold together: the English interface, a mode that shows a translation,
    // and a chapter marked as provisional.
    void notice_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("provisional");
        QTest::addColumn<bool>("shown");
        QTest::newRow("en, provisional") << "en" << "en" << true << true;
        QTest::newRow("en fa, provisional") << "en" << "fa" << true << true;
        QTest::newRow("en ar, provisional") << "en" << "ar" << true << false;
        QTest::newRow("en, translated") << "en" << "en" << false << false;
        QTest::newRow("fa, provisional") << "fa" << "fa" << true << false;
        QTest::newRow("fa arfa, provisional") << "fa" << "arfa" << true << false;
    }
    void notice()
    {
        QFETCH(QString, lng);
        QFETCH(QString, mode);
        QFETCH(bool, provisional);
        QFETCH(bool, shown);
        TestApp app(lng);
        // One slot per chapter, counted from 0, so chapter 2 is at index 1. An empty slot stands
        // for a chapter with its own translation; any text marks it as provisional.
        Dta::tmpEn = QStringList(114, QString());
        if (provisional)
            Dta::tmpEn[1] = "x";
        Stn::shwLng = mode;
        openAt(2, 3);
        QCOMPARE(text()->tlfTmp->isVisible(), shown);
        QCOMPARE(text()->tlfTmp->text(), QString("[Provisional Translation from another source]"));
        if (shown)
            QVERIFY(text()->mapRectFromItem(text()->tlfTmp, text()->tlfTmp->box()).bottom()
                    <= text()->mapRectFromItem(field(), field()->charBoundaries(1)).top() + 1);
    }

    // A reader reopened by a back move restores the offset kept for its own verse, held to the
    // text; any other opening starts at the top.
    void scrollRule_data()
    {
        QTest::addColumn<unsigned>("keptOn");   // 0: nothing kept
        QTest::addColumn<double>("kept");
        QTest::addColumn<unsigned>("reopenOn");
        QTest::addColumn<bool>("byBack");
        // Offsets are 0 at the top and negative further down. -100000 is therefore far past the
        // end and is held to it, while 80 lies above the top and is held to 0.
        QTest::addColumn<QString>("expect");    // "kept", "top" or "end"
        QTest::newRow("back on the verse") << 282u << -300.0 << 282u << true << "kept";
        QTest::newRow("forward on the verse") << 282u << -300.0 << 282u << false << "top";
        QTest::newRow("back on another verse") << 281u << -300.0 << 282u << true << "top";
        QTest::newRow("back before anything was kept") << 0u << 0.0 << 282u << true << "top";
        QTest::newRow("kept past the end") << 282u << -100000.0 << 282u << true << "end";
        QTest::newRow("kept above the top") << 282u << 80.0 << 282u << true << "top";
        QTest::newRow("text shorter than the window") << 2u << -300.0 << 2u << true << "end";
    }
    void scrollRule()
    {
        QFETCH(unsigned, keptOn);
        QFETCH(double, kept);
        QFETCH(unsigned, reopenOn);
        QFETCH(bool, byBack);
        QFETCH(QString, expect);
        TestApp app;
        Stn::shwLng = "fa";
        // When nothing is to be kept, the reader is still opened once on the verse itself, so that
        // the back move has a reader to return to.
        openAt(2, keptOn ? keptOn : reopenOn);
        if (keptOn) {
            text()->setY(kept);
            text()->keepOffset();
        }
        Sel::chpNum = 2;
        Sel::verNum = reopenOn;
        // Going forward to another page and back reopens the reader as a back move; the other
        // branch opens it by a forward move, which must ignore the kept offset.
        if (byBack) {
            Mov::fwd("stn");
            TestApp::run();
            Mov::bck();
        } else {
            Mov::fwd("shw");
        }
        TestApp::run();
        QCOMPARE(TestApp::curId(), QString("shw"));
        QCOMPARE(Sel::verNum, reopenOn);
        const qreal end = board()->scroller->endPos(Qt::Vertical);
        // Checks the ground the rows stand on: verse 282 is long enough for -300 to be a real
        // position, and verse 2 has almost nothing to scroll, so its kept -300 must become the
        // end.
        QVERIFY(reopenOn == 2 ? end > -50 : end < -300);
        const qreal want = expect == "kept" ? kept : expect == "end" ? end : 0.0;
        QCOMPARE(text()->offset(), want);
        // The restore ended as the reader opened: the next composition starts at the top.
        if (byBack)
            QCOMPARE(Bck::lstRem, QString());
        // Composing again in the same open reader must not restore a second time, so even the row
        // that returned to -300 now goes to 0.
        board()->update();
        QCOMPARE(text()->offset(), 0.0);
    }

    // The fields undo the vertical stretch of the design space, the root's small size included.
    void rescale_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("small");
        QTest::newRow("600 x 1000") << 600 << 1000 << false;
        QTest::newRow("600 x 1000, small size") << 600 << 1000 << true;
        QTest::newRow("720 x 1280") << 720 << 1280 << false;
        QTest::newRow("720 x 1280, small size") << 720 << 1280 << true;
        QTest::newRow("1080 x 1920, small size") << 1080 << 1920 << true;
    }
    void rescale()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, small);
        TestApp app;
        app.main->resize(w, h);
        // Confirms that the resize has taken effect before the scale is measured against this
        // width.
        QCOMPARE(Main::w, w);
        if (small)
            App::i->sizSml();
        openAt(2, 2);
        for (TextField* f : {field(), text()->tlfBsm, text()->tlfTmp}) {
            // Combines the field's place in the scene with the view's scaling. The design is 600
            // wide, so the horizontal scale must be w / 600, for instance 1.2 at 720, and the
            // vertical scale must equal it, or the letters would look stretched.
            const QTransform onScreen = f->sceneTransform() * app.main->transform();
            QCOMPARE(onScreen.m11(), qreal(w) / 600);
            QVERIFY2(qAbs(onScreen.m22() - onScreen.m11()) < 1e-9, qPrintable(QString::number(onScreen.m22())));
        }
    }

    void maximise()
    {
        TestApp app;
        Stn::shwLng = "fa";
        openAt(2, 282);
        shw::TxtBrd* b = board();
        IOSScrollArea* area = b->scroller;
        // Scrolled to the end in the normal layout; the taller window holds it to its new end.
        text()->setY(area->endPos(Qt::Vertical));
        // Goes into the maximised layout, back, and in again, so that sizes, frames, item and mask
        // are also checked after a return.
        for (bool big : {true, false, true}) {
            reader()->bdy->setMax(big);
            TestApp::run(2000);
            const qreal h = big ? 880 : 630;
            const QString frame = big ? "max" : "min";
            QCOMPARE(area->box().height(), h);
            QCOMPARE(b->currentLabel(), frame);
            QCOMPARE(text()->currentLabel(), frame);
            QCOMPARE(area->item(), text());
            QCOMPARE(area->zero(), QPointF(0, 0));
            QVERIFY(text()->maskItem());
            QCOMPARE(text()->maskItem()->boundingRect().height(), h);
            QVERIFY(text()->offset() >= area->endPos(Qt::Vertical));
            QVERIFY(text()->offset() <= 0);
        }
        // The last pass ends maximised, so the offset must sit exactly at that layout's end;
        // inside the loop it only has to lie between the end and the top.
        QCOMPARE(text()->offset(), area->endPos(Qt::Vertical));
    }

    // The refresh of continuous play: selectable only in "ar", and no introduction link.
    void refresh()
    {
        TestApp app;
        putChapter2(app);
        Stn::shwLng = "fa";
        openAt(2, 1);
        // The index stays valid after the refresh, because that changes the colours and not the
        // text. The link's colour is checked before and after: once refreshed, the same character
        // has the notes' colour.
        const int link = int(field()->text().indexOf(QString::fromUtf8("پیشگفتار")));
        QCOMPARE(field()->formatAt(link).colour, QColor(0x00008C));
        text()->update();
        QVERIFY(!field()->selectable());
        QCOMPARE(field()->formatAt(link).colour, QColor(0x000020));
        Stn::shwLng = "ar";
        text()->update();
        QVERIFY(field()->selectable());
    }

    void carMode()
    {
        TestApp app;
        Stn::carMod = "On";
        openAt(2, 5);
        QVERIFY(!board()->isVisible());
        QVERIFY(!board()->isActive());
        QVERIFY(!board()->scroller->listening());
        // With car mode off this swipe would lead from verse 5 to 6. The step comes 500 ms into a
        // slide, so 600 ms is long enough to show that it does not happen.
        emit board()->swipe(-1, 0);
        TestApp::run(600);
        QCOMPARE(Sel::verNum, 5u);
        Stn::carMod = "Off";
        // update() alone must apply the changed setting, without the reader being opened again.
        board()->update();
        QVERIFY(board()->isVisible());
        QVERIFY(board()->isActive());
        QVERIFY(board()->scroller->listening());
    }

    void swipe_data()
    {
        QTest::addColumn<unsigned>("verse");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        // A swipe to the right goes to the previous verse and one to the left to the next. Chapter
        // 2 has 286 verses, so 1 and 286 are the ends at which nothing may move.
        QTest::addColumn<unsigned>("after"); // 0: nothing moves
        QTest::newRow("right on verse 1") << 1u << 1 << 0 << 0u;
        QTest::newRow("left on the last verse") << 286u << -1 << 0 << 0u;
        QTest::newRow("down") << 5u << 0 << 1 << 0u;
        QTest::newRow("right") << 5u << 1 << 0 << 4u;
        QTest::newRow("left") << 5u << -1 << 0 << 6u;
        QTest::newRow("left on the second last verse") << 285u << -1 << 0 << 286u;
        QTest::newRow("right on verse 2") << 2u << 1 << 0 << 1u;
    }
    void swipe()
    {
        QFETCH(unsigned, verse);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(unsigned, after);
        TestApp app;
        Stn::shwLng = "fa";
        openAt(2, verse);
        shw::TxtBrd* b = board();
        emit b->swipe(dx, dy);
        if (!after) {
            QVERIFY(!b->isSliding());
            TestApp::run(2000);
            QCOMPARE(b->x(), 0.0);
            QCOMPARE(Sel::verNum, verse);
            return;
        }
        // The board leaves in the direction of the finger and comes in from the opposite side.
        // From here on the test follows the slide: 500 ms out, 500 ms waiting on the far side, 500
        // ms in.
        const qreal out = dx > 0 ? 591 : -591;
        TestApp::run(250);
        QVERIFY(qAbs(b->x()) > 100 && qAbs(b->x()) < 500 && b->x() * out > 0);
        emit b->swipe(dx, dy); // while it slides: ignored
        QCOMPARE(Sel::verNum, verse);
        TestApp::run(250);
        // The slide has ended: one step, and the text of the new verse at once.
        QCOMPARE(b->newX, out);
        QCOMPARE(b->x(), out);
        QCOMPARE(Sel::verNum, after);
        QCOMPARE(text()->txt, shw::TextMc::entry(2, after));
        // By now the board stands on the other side, at -out, and has not started to move in; a
        // quarter second later it is under way, and after another it is at 0.
        TestApp::run(500);
        QCOMPARE(b->x(), -out);
        TestApp::run(250);
        QVERIFY(qAbs(b->x()) > 100 && qAbs(b->x()) < 500 && b->x() * out < 0);
        TestApp::run(250);
        QCOMPARE(b->x(), 0.0);
        QVERIFY(!b->isSliding());
        // Extra time after the slide, so that a second step from the swipe sent in the middle of
        // it would show up here.
        TestApp::run(1000);
        QCOMPARE(Sel::verNum, after);
        QCOMPARE(text()->txt, shw::TextMc::entry(2, after));
    }

    // A finger's swipe on the text reaches the board through the text and its scroll area.
    void swipeByTouch()
    {
        TestApp app;
        Hlp::add("shwDblAr_63");
        Stn::shwLng = "fa";
        openAt(2, 5);
        QWidget* vp = app.main->viewport();
        // The finger travels from x 200 to 330 and only 5 down, which is a swipe to the right and
        // leads from verse 5 to 4.
        QTest::mousePress(vp, Qt::LeftButton, {}, QPoint(200, 400));
        TestApp::run(16);
        // The move event is built by hand so that it reports the left button as held while no
        // button changes, as in a real drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(330, 405), vp->mapToGlobal(QPointF(330, 405)), Qt::NoButton,
                         Qt::LeftButton, {});
        QCoreApplication::sendEvent(vp, &move);
        TestApp::run(16);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, QPoint(330, 405));
        QVERIFY(board()->isSliding());
        // Longer than the 1500 ms a whole slide takes, so the verse is compared after the board
        // has come to rest.
        TestApp::run(2000);
        QCOMPARE(Sel::verNum, 4u);
    }
};

// Supplies main(). The generated moc file is included below because the Q_OBJECT class is defined
// in this source file and not in a header.
QTEST_MAIN(TstShwText)
#include "tst_shw_text.moc"
