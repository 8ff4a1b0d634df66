/*
 * Checks how a family name, a colour text, an alignment code and a language turn into the state of
 * a TextField, and which embedded faces then draw the text. A slot with a _data partner runs once
 * per row of its table; the others are single scenarios. The embedded fonts are loaded once up
 * front, because the family checks read the font database. The language in Stn is shared state
 * that the direction test writes, so Stn is reset around each run. The style checks go through
 * Fnt::setFont and read the field back, while the fallback checks shape text with Qt and look at
 * the glyph runs.
 */
#include "plat/Fonts.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

namespace {

// The family a font resolves to, without the foundry the font database may append.
QString resolved(const QFont& f)
{
    // A database name such as "Amiri [xyz]" is cut to "Amiri"; a name without " [" comes back
    // whole, because section() then sees a single part.
    return QFontInfo(f).family().section(QStringLiteral(" ["), 0, 0);
}

// The complete set a font's family list must hold, no more and no less. It is compared after
// sorting, so the order here is free, but a face added to the fonts has to be added here too.
const QStringList EMBEDDED = {"Titr", "Nazli", "Amiri", "Noto Sans", "Liberation Serif"};

// The families that draw a text in a font, as the text engine shapes it.
QStringList drawingFamilies(const QFont& font, const QString& text)
{
    // Glyph runs exist only once a line has been laid out. A single line is created, so the width
    // of 10000 has to hold the whole text: words that wrapped would never be looked at.
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(10000);
    layout.endLayout();
    QStringList out;
    // Shaping gives separate runs to text drawn by different faces, which is how a fallback shows
    // up here; QFontInfo would name just the one face matched for the request. One face can own
    // several runs, hence the duplicate check. Callers sort the result or test membership instead
    // of relying on its order.
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString fam = run.rawFont().familyName().section(QStringLiteral(" ["), 0, 0);
        if (!out.contains(fam))
            out << fam;
    }
    return out;
}

} // namespace

class TstFnt : public QObject {
    Q_OBJECT
private slots:
    // When this fails, Qt Test runs none of the other slots, so they may take the embedded faces
    // as present.
    void initTestCase() { QVERIFY(Fonts::loadAll()); }
    // Runs before each data row as well as before each plain slot, so a language set by one row
    // does not reach the next.
    void init() { Stn::reset(); }
    void cleanup() { Stn::reset(); }

    void loadingIsDoneOnce()
    {
        // Taken after initTestCase has loaded the fonts: both calls must report success again
        // without changing the number of families.
        const int before = int(QFontDatabase::families().size());
        QVERIFY(Fonts::load());
        QVERIFY(Fonts::loadAll());
        QCOMPARE(int(QFontDatabase::families().size()), before);
    }

    void colourTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<uint>("rgb");
        QTest::newRow("hash") << "#151515" << true << 0x151515u;
        QTest::newRow("hash, lower case") << "#ffe699" << true << 0xFFE699u;
        QTest::newRow("tint") << "0x660000" << true << 0x660000u;
        QTest::newRow("tint, capital X") << "0XFFFF00" << true << 0xFFFF00u;
        QTest::newRow("blanks around") << " #006600 " << true << 0x006600u;
        // The invalid rows carry 0 as a filler; the test compares rgb only where valid is true.
        // What passes is a prefix, "#" or "0x", and exactly six hexadecimal digits once the blanks
        // around are dropped.
        QTest::newRow("empty") << "" << false << 0u;
        QTest::newRow("short") << "#fff" << false << 0u;
        QTest::newRow("no prefix") << "151515" << false << 0u;
        QTest::newRow("not hexadecimal") << "#12345G" << false << 0u;
        // "-12345" and, in the next row, "0x1234" are both six characters long and would pass as
        // numbers in base 16, so checking the length and converting is not enough: each character
        // must be a digit.
        QTest::newRow("signed") << "#-12345" << false << 0u;
        QTest::newRow("prefix inside") << "#0x1234" << false << 0u;
        QTest::newRow("too long") << "0x1234567" << false << 0u;
        QTest::newRow("a name") << "red" << false << 0u;
    }

    void colourTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(uint, rgb);
        const QColor c = Col::toColor(text);
        QCOMPARE(c.isValid(), valid);
        if (valid) {
            // rgb() fills the top byte with FF, so "#ffe699" reads as 0xFFFFE699 and is masked to
            // 0xFFE699. As that byte says nothing about the real alpha, opacity is checked on its
            // own.
            QCOMPARE(c.rgb() & 0xFFFFFFu, rgb);
            QCOMPARE(c.alpha(), 255);
        }
    }

    void everyColourConstantIsAColour()
    {
        for (const QString& c : {Col::Siah_H, Col::Siah_M, Col::Sabz_M, Col::Zersh_H, Col::Zersh_M, Col::Zard_M, Col::Zard_L,
                                 Col::Blue_H, Col::GS_Zersh_M, Col::GS_Zard_H})
            QVERIFY2(Col::toColor(c).isValid(), qPrintable(c));
        // Compared as colours, not as texts, so the two constants may be written with different
        // prefixes.
        QCOMPARE(Col::toColor(Col::GS_Zersh_M), Col::toColor(Col::Zersh_M));
    }

    void everyFamilyDrawsWithItsEmbeddedFace_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("face");
        QTest::newRow("title") << Fnt::TITR << "Titr";
        QTest::newRow("English") << Fnt::FRANKLIN << "Noto Sans";
        QTest::newRow("Persian body") << Fnt::ZAR << "Nazli";
        QTest::newRow("Arabic") << Fnt::NASKH << "Amiri";
        QTest::newRow("footnotes") << Fnt::TIMES << "Liberation Serif";
        QTest::newRow("layout body") << Fnt::NAZANIN << "Nazli";
        QTest::newRow("layout holders") << Fnt::AZAR << "Nazli";
        // A name outside the known ones is drawn by the face that serves English.
        QTest::newRow("unknown name") << "Tahoma" << "Noto Sans";
    }

    void everyFamilyDrawsWithItsEmbeddedFace()
    {
        QFETCH(QString, family);
        QFETCH(QString, face);
        TextField field;
        Fnt::setFont(&field, family, 40, 0, Col::Siah_H, Aln::R);
        // The field keeps the name it was given, even the unknown one; the embedded face is chosen
        // only in the font it hands out.
        QCOMPARE(field.family(), family);
        const QFont f = field.font();
        QCOMPARE(resolved(f), face);
        QCOMPARE(f.pixelSize(), 40);
        // Only embedded families, the chosen one first.
        QCOMPARE(f.families().first(), face);
        // Equality of the sorted lists rules out both a missing embedded face and an extra system
        // family, which would make the drawing depend on the machine.
        QStringList sorted = f.families();
        sorted.sort();
        QStringList all = EMBEDDED;
        all.sort();
        QCOMPARE(sorted, all);
        bool known = false;
        for (const QString& fam : QFontDatabase::families())
            known = known || fam.section(QStringLiteral(" ["), 0, 0) == face;
        QVERIFY(known);
        // The same through the font for other drawing code.
        QCOMPARE(resolved(Fonts::font(family, 23.6)), face);
        // QFont takes whole pixels: 23.6 must round to 24, where truncation would give 23.
        QCOMPARE(Fonts::font(family, 23.6).pixelSize(), 24);
    }

    void glyphsAFaceLacksComeFromAnotherEmbeddedFace()
    {
        // Arabic in the English face, Latin in the title face.
        QStringList english = drawingFamilies(Fonts::font(Fnt::FRANKLIN, 30), QStringLiteral("God") + QString::fromUtf8(" الله"));
        english.sort();
        // The exact pair is required: the Arabic word must come from Amiri, not from another
        // embedded face.
        QCOMPARE(english, QStringList({"Amiri", "Noto Sans"}));
        const QStringList titr = drawingFamilies(Fonts::font(Fnt::TITR, 30), QString::fromUtf8("سوره abc"));
        QVERIFY(titr.contains(QStringLiteral("Titr")));
        // Here just a second face is asked for, whichever embedded one draws the Latin letters.
        QVERIFY(titr.size() > 1);
        for (const QString& fam : titr)
            QVERIFY2(EMBEDDED.contains(fam), qPrintable(fam));
    }

    void boldRangesUseTheBoldFace()
    {
        TextField field;
        field.setText(QString::fromUtf8("بسم الله"));
        Fnt::setFont(&field, Fnt::ZAR, 40, 0, Col::Siah_H, Aln::R);
        // Only the bold member is set. Index 0 lies in the first word and index 5 in the second,
        // so the two checks below stand on either side of the range.
        field.setFormat(0, 3, {{}, {}, {}, true, {}});
        const QFontInfo bold(field.fontAt(0));
        QCOMPARE(bold.family().section(QStringLiteral(" ["), 0, 0), QStringLiteral("Nazli"));
        QVERIFY(bold.bold());
        QVERIFY(!QFontInfo(field.fontAt(5)).bold());
    }

    void setFontAlignment_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("align");
        QTest::newRow("R") << Aln::R << int(TextField::Align::Right);
        QTest::newRow("L") << Aln::L << int(TextField::Align::Left);
        QTest::newRow("C") << Aln::C << int(TextField::Align::Center);
        QTest::newRow("J") << Aln::J << int(TextField::Align::Justify);
        // A code that is not exactly one of the four capital letters falls to Justify.
        QTest::newRow("unknown") << "X" << int(TextField::Align::Justify);
        QTest::newRow("lower case") << "r" << int(TextField::Align::Justify);
        QTest::newRow("empty") << "" << int(TextField::Align::Justify);
    }

    void setFontAlignment()
    {
        QFETCH(QString, code);
        QFETCH(int, align);
        TextField field;
        // Differs from the expected value in every row but "L", so a call that left the alignment
        // alone would be noticed.
        field.setAlign(TextField::Align::Left);
        Fnt::setFont(&field, Fnt::ZAR, 30, 0, Col::Siah_H, code);
        QCOMPARE(int(field.align()), align);
    }

    void setFontDirection_data()
    {
        // given: the language a frame is laid out for; empty for the interface language.
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("forceRTL");
        QTest::addColumn<bool>("rtl");
        // The given language wins over Stn::lng, and forceRTL wins over both: "fa" with "en" given
        // is left to right, and the same pair forced is right to left.
        QTest::newRow("Persian") << "fa" << "" << false << true;
        QTest::newRow("Persian, forced") << "fa" << "" << true << true;
        QTest::newRow("English") << "en" << "" << false << false;
        QTest::newRow("English, forced") << "en" << "" << true << true;
        QTest::newRow("a Persian frame in English") << "en" << "fa" << false << true;
        QTest::newRow("an English frame in Persian") << "fa" << "en" << false << false;
        QTest::newRow("an English frame in Persian, forced") << "fa" << "en" << true << true;
        QTest::newRow("the interface language given") << "en" << "en" << false << false;
    }

    void setFontDirection()
    {
        QFETCH(QString, lng);
        QFETCH(QString, given);
        QFETCH(bool, forceRTL);
        QFETCH(bool, rtl);
        Stn::lng = lng;
        TextField field;
        // Direction and locale both start at values the row does not expect, so setFont has to
        // write them.
        field.setDirection(rtl ? Qt::LeftToRight : Qt::RightToLeft);
        field.setLocale(QStringLiteral("xx"));
        // The overload without a language takes it from Stn::lng; the other gets it as an
        // argument.
        if (given.isEmpty())
            Fnt::setFont(&field, Fnt::FRANKLIN, 30, 0, Col::Siah_M, Aln::J, 0, false, forceRTL);
        else
            Fnt::setFont(&field, given, Fnt::FRANKLIN, 30, 0, Col::Siah_M, Aln::J, 0, false, forceRTL);
        QCOMPARE(field.direction(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
        QCOMPARE(field.locale(), rtl ? QStringLiteral("fa_IR") : QStringLiteral("en_US"));
        // Laying out a frame in another language must not switch the interface language.
        QCOMPARE(Stn::lng, lng);
    }

    void setFontSetsFamilySizeShiftAndColour()
    {
        TextField field;
        Fnt::setFont(&field, Fnt::TITR, 44, -20, Col::Zersh_M, Aln::C);
        QCOMPARE(field.family(), Fnt::TITR);
        QCOMPARE(field.fontSize(), 44.0);
        QCOMPARE(field.baselineShift(), -20.0);
        QCOMPARE(field.colour(), QColor(0x66, 0, 0));
        // The tint form is a colour as well.
        Fnt::setFont(&field, Fnt::TITR, 44, 18, Col::GS_Zard_H, Aln::C);
        QCOMPARE(field.colour(), QColor(0xFF, 0xFF, 0));
        QCOMPARE(field.baselineShift(), 18.0);
        // A colour text that is no colour leaves the field's colour.
        Fnt::setFont(&field, Fnt::TITR, 44, 18, QStringLiteral("yellowish"), Aln::C);
        QCOMPARE(field.colour(), QColor(0xFF, 0xFF, 0));
        // Nothing can be read back from a null field; the step passes when the call returns.
        Fnt::setFont(nullptr, Fnt::TITR, 44, 0, Col::Siah_H, Aln::C);
    }

    void setFontLineHeightOnlyWhenGiven()
    {
        TextField field;
        field.setLineHeightPercent(120);
        // A line height left out and an explicit 0 mean the same: keep the mode and value the
        // field has. The 120 percent survives here, and the fixed 75 survives the 0 further down.
        Fnt::setFont(&field, Fnt::ZAR, 30, 0, Col::Siah_H, Aln::J);
        QCOMPARE(field.lineHeightMode(), TextField::LineHeight::Percent);
        QCOMPARE(field.lineHeight(), 120.0);
        Fnt::setFont(&field, Fnt::ZAR, 30, 0, Col::Siah_H, Aln::J, 75);
        QCOMPARE(field.lineHeightMode(), TextField::LineHeight::Fixed);
        QCOMPARE(field.lineHeight(), 75.0);
        Fnt::setFont(&field, Fnt::ZAR, 30, 0, Col::Siah_H, Aln::J, 0);
        QCOMPARE(field.lineHeight(), 75.0);

        // A new field is needed, since the first one already carries a height and could not show
        // that the natural mode stays.
        TextField plain;
        Fnt::setFont(&plain, Fnt::ZAR, 30, 0, Col::Siah_H, Aln::J);
        QCOMPARE(plain.lineHeightMode(), TextField::LineHeight::Natural);
    }

    void setFontIndentsAndMarginsOnlyWithOther()
    {
        TextField field;
        field.setIndents(5, 7);
        field.setInnerMargin(3);
        // The last argument decides: false keeps 5, 7 and 3, true replaces them with 15, 15 and 2.
        // The unequal indents would also reveal a swap of start and end.
        Fnt::setFont(&field, Fnt::ZAR, 30, 0, Col::Siah_H, Aln::J, 0, false);
        QCOMPARE(field.startIndent(), 5.0);
        QCOMPARE(field.endIndent(), 7.0);
        QCOMPARE(field.innerMargins(), QMarginsF(3, 3, 3, 3));
        Fnt::setFont(&field, Fnt::ZAR, 30, 0, Col::Siah_H, Aln::J, 0, true);
        QCOMPARE(field.startIndent(), 15.0);
        QCOMPARE(field.endIndent(), 15.0);
        QCOMPARE(field.innerMargins(), QMarginsF(2, 2, 2, 2));
    }

    void setFontRestylesTheLaidOutTextUnderItsRanges()
    {
        Stn::lng = QStringLiteral("en");
        TextField field;
        field.setWidth(500);
        field.setText(QStringLiteral("Praise be to God [Lord] of the worlds"));
        Fnt::setFont(&field, Fnt::FRANKLIN, 30, 0, Col::Siah_M, Aln::L);
        // Index 17 is "[" and 23 the blank after "]". Index 18 therefore probes the range, and 25,
        // the "f" of "of", probes the text outside it.
        field.setFormat(17, 23, {QColor(0x000088), 20.0, {}, {}, {}});
        const qreal before = field.charBoundaries(0).width();
        Fnt::setFont(&field, Fnt::FRANKLIN, 60, 0, Col::Siah_H, Aln::L);
        // Going from 30 to 60 should double the width of the first letter; 1.8 leaves room for
        // rounding of glyph widths.
        QVERIFY(field.charBoundaries(0).width() > 1.8 * before);
        QCOMPARE(*field.formatAt(18).size, 20.0);
        QCOMPARE(*field.formatAt(18).colour, QColor(0x000088));
        QCOMPARE(*field.formatAt(25).colour, Col::toColor(Col::Siah_H));
    }
};

// Creates the application object before any slot runs; the font database cannot be used without
// it.
QTEST_MAIN(TstFnt)
#include "tst_fnt.moc"
