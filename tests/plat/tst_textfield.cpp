/*
 * Exercises TextField with QtTest: layout, formats, measuring, hit testing, selection and
 * painting. The tests make their own fields, so what they share is the fonts loaded by
 * initTestCase(), which has to run first. Most of them style a field, set its text and read the
 * layout back by character or line index; those about drawing paint into a QImage through render()
 * and count pixels. Expected values come from the widths, margins and sizes that were set, or from
 * a second field that differs in a single property. A function ending in _data supplies the rows
 * for the test of the same name.
 */
#include "plat/Fonts.h"
#include "ast/Fnt.h"
#include "plat/TextField.h"
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

namespace {

// Long enough to wrap at the widths used below. Its last word holds a zero-width non-joiner, which
// tappable() has to leave out.
const QString PERSIAN = QString::fromUtf8("به نام خداوند بخشنده مهربان که همه چیز را آفرید و به انسان آموخت آنچه را نمی‌دانست");
// Written without vowel marks, so every character except the spaces is one that tappable()
// returns.
const QString ARABIC = QString::fromUtf8("قل هو الله احد الله الصمد لم يلد ولم يولد ولم يكن له كفوا احد");
// Digits and Latin inside right-to-left text: runs of the other direction.
const QString MIXED = QString::fromUtf8("سوره 12 آیه abc def و پایان");
const QString ENGLISH = QStringLiteral("In the name of God, the Gracious, the Merciful. Praise be to God, Lord of the Worlds");

// Sets the four properties that nearly all tests need. Width, margins, auto size and text stay
// with the caller.
void style(TextField& f, const QString& family, qreal size, Qt::LayoutDirection dir, TextField::Align align)
{
    f.setFamily(family);
    f.setFontSize(size);
    f.setDirection(dir);
    f.setAlign(align);
}

// The characters that start a cluster and are not spaces: the ones a tap can land on.
QList<int> tappable(const TextField& f)
{
    // The result holds indexes into text(), in rising order, so they can go straight to
    // charBoundaries() and lineIndexOfChar().
    QList<int> out;
    for (int i = 0; i < f.length(); ++i) {
        // A nonspacing mark measures as its letter, so a tap at its centre gives the letter's
        // index and not its own. U+200C, the zero-width non-joiner, has no width to tap. Either
        // would break a round trip from index to point and back.
        const QChar c = f.text().at(i);
        if (!c.isSpace() && c.category() != QChar::Mark_NonSpacing && c != QChar(0x200C))
            out << i;
    }
    return out;
}

// Calls paint() directly, without a scene, so the item's position plays no part and item
// coordinates are image pixels: the field's (0, 0) is the image's top left corner.
QImage render(TextField& f, const QSize& size)
{
    QImage im(size, QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory. The white ground is also what lets the pixel counts
    // tell ink from paper.
    im.fill(Qt::white);
    QPainter p(&im);
    QStyleOptionGraphicsItem option;
    // A default option has an empty exposed rectangle. Giving it the whole bounds asks for the
    // complete item, even if the painting limits itself to the exposed part.
    option.exposedRect = f.boundingRect();
    f.paint(&p, &option, nullptr);
    return im;
}

// Counts the pixels of the area whose grey value is below 160. Coloured text counts as well: pure
// red has the grey value 255 * 11 / 32 = 87. The faint edges of antialiased glyphs do not.
int inked(const QImage& im, const QRect& area)
{
    int n = 0;
    // QRect::bottom() and right() name the last row and column inside the rectangle, hence the <=.
    // QRect(0, 52, 320, 248) covers rows 52 to 299. The area is cut to the image because pixel()
    // must not be called outside it.
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), im.height() - 1); ++y) {
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), im.width() - 1); ++x)
            n += qGray(im.pixel(x, y)) < 160;
    }
    return n;
}

} // namespace

// QtTest finds the private slots by their meta-object and runs them as tests in the order of
// declaration, so a new test has to be declared under this section.
class TstTextField : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before the tests, and a failure here keeps them from running. Without the
    // fonts the measured widths and glyphs would mean nothing.
    void initTestCase() { QVERIFY(Fonts::load()); }

    void textIsShownAsPlainCharacters()
    {
        TextField f;
        f.setWidth(400);
        // Twenty characters. Read as markup they would shrink to about "x &" and a line break,
        // which the checks on length, line count and width would notice.
        const QString markup = QStringLiteral("<b>x</b> &amp; <br/>");
        f.setText(markup);
        QCOMPARE(f.text(), markup);
        QCOMPARE(f.length(), markup.size());
        QCOMPARE(f.lineCount(), 1);
        // Index 3 is the x between the tags, the one character that would turn bold if the tags
        // were obeyed.
        QVERIFY(!*f.formatAt(3).bold);
        // Every character of the markup takes room on the line.
        for (int i = 0; i < markup.size(); ++i) {
            if (markup.at(i) != QLatin1Char(' '))
                QVERIFY2(f.charBoundaries(i).width() > 0, qPrintable(QString::number(i)));
        }
        // A lone x serves as the measure: twenty visible characters must be wider than five of it,
        // while the few left after reading the markup would not be.
        TextField x;
        x.setWidth(400);
        x.setText(QStringLiteral("x"));
        QVERIFY(f.textWidth() > 5 * x.textWidth());
    }

    // Persian words with a shadda and other marks, in B Zar (Nazli, whose shaping can reach from
    // a shadda to a later mark across the words between): every line fits its width and breaks
    // between words, also where a plain and a justified line follow such a word.
    void marksLeaveTheBreaksBetweenWords_data()
    {
        // One column switches the alignment, so the same text is broken once with natural spaces
        // and once with stretched ones.
        QTest::addColumn<bool>("justified");
        QTest::newRow("start") << false;
        QTest::newRow("justified") << true;
    }
    void marksLeaveTheBreaksBetweenWords()
    {
        QFETCH(bool, justified);
        TextField f;
        f.setFamily(Fonts::ZAR);
        f.setFontSize(44);
        f.setDirection(Qt::RightToLeft);
        f.setAlign(justified ? TextField::Align::Justify : TextField::Align::Right);
        f.setWidth(500);
        const QString text = QString::fromUtf8("صدقه‌ای که با منّت و آزار باطل شود به انفاق ریاکار مانند می‌شود که "
                                               "مَثَلش سنگ خارایی است با خاکی بر آن");
        f.setText(text);
        // Fewer than three lines would leave too few breaks to examine, and the checks below could
        // pass without testing much.
        QVERIFY(f.lineCount() >= 3);
        QVERIFY(f.textWidth() <= 500);
        for (int l = 0; l < f.lineCount(); ++l)
            QVERIFY2(f.lineRect(l).width() <= 500 + 0.5, qPrintable(QString::number(l)));
        // Where two neighbouring characters lie on different lines, the first of them must be a
        // space. This also states that the space at a break belongs to the line it ends, not to
        // the next one.
        for (int i = 1; i < text.size(); ++i)
            if (f.lineIndexOfChar(i) != f.lineIndexOfChar(i - 1))
                QVERIFY2(text.at(i - 1).isSpace(), qPrintable(QString::number(i)));
    }

    void newlinesStartParagraphsAndEmptyOnesTakeALine()
    {
        TextField f;
        f.setWidth(400);
        f.setText(QStringLiteral("ab\ncd\n\nef"));
        QCOMPARE(f.lineCount(), 4);
        const QList<int> expected = {0, 0, 0, 1, 1, 1, 2, 3, 3};
        for (int i = 0; i < f.length(); ++i)
            QCOMPARE(f.lineIndexOfChar(i), expected[i]);
        // An index outside the text gives -1 here and a null rectangle from lineRect() and
        // charBoundaries(), so callers can test the result instead of the index.
        QCOMPARE(f.lineIndexOfChar(-1), -1);
        QCOMPARE(f.lineIndexOfChar(f.length()), -1);
        QVERIFY(f.lineRect(2).top() >= f.lineRect(1).bottom() - 0.01);
        QVERIFY(f.lineRect(4).isNull());
        QVERIFY(f.lineRect(-1).isNull());
        // A paragraph break measures as an empty box where its paragraph ends.
        const QRectF brk = f.charBoundaries(2);
        QCOMPARE(brk.width(), 0.0);
        QCOMPARE(brk.left(), f.charBoundaries(1).right());

        // The leading newline ends the fourth line, so "gh" starts a fifth.
        f.appendText(QStringLiteral("\ngh"));
        QCOMPARE(f.lineCount(), 5);
        // An empty text has no lines at all, not one empty line, and a point inside the box then
        // hits nothing.
        f.clear();
        QCOMPARE(f.length(), 0);
        QCOMPARE(f.lineCount(), 0);
        QCOMPARE(f.charIndexAtPoint(QPointF(5, 5)), -1);
        QVERIFY(f.charBoundaries(0).isNull());
    }

    void rangeFormatsCoverExactlyTheirClampedRange_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("marked"); // one character per index of "0123456789"
        // The end is exclusive: 2 to 5 marks the indexes 2, 3 and 4.
        QTest::newRow("inside") << 2 << 5 << "..xxx.....";
        QTest::newRow("one") << 9 << 10 << ".........x";
        // The start is clamped to 0 and the end is kept, which leaves 0 to 2. The length is not
        // carried over, or seven characters would be marked.
        QTest::newRow("before the start") << -5 << 2 << "xx........";
        QTest::newRow("past the end") << 8 << 100 << "........xx";
        QTest::newRow("whole and more") << -1 << 11 << "xxxxxxxxxx";
        QTest::newRow("empty") << 4 << 4 << "..........";
        // The two ends are not swapped when they come in the wrong order; such a range marks
        // nothing.
        QTest::newRow("reversed") << 6 << 3 << "..........";
        QTest::newRow("after the text") << 10 << 30 << "..........";
        // After clamping this is 0 to 0, which is empty. An end of 0 must not reach the first
        // character.
        QTest::newRow("before the text") << -10 << 0 << "..........";
    }

    void rangeFormatsCoverExactlyTheirClampedRange()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, marked);
        TextField f;
        f.setWidth(400);
        f.setText(QStringLiteral("0123456789"));
        f.setColour(Qt::black);
        f.setFontSize(30);
        // The fields of a Format are colour, size, family, bold and shift, in this order, and {}
        // leaves one unset. Colour and size are set together so that the loop can check that both
        // cover the same indexes.
        f.setFormat(start, end, {QColor(Qt::red), 20.0, {}, {}, {}});
        QString seen;
        for (int i = 0; i < f.length(); ++i) {
            const TextField::Format fm = f.formatAt(i);
            const bool red = *fm.colour == QColor(Qt::red);
            QCOMPARE(*fm.size, red ? 20.0 : 30.0);
            seen += red ? QLatin1Char('x') : QLatin1Char('.');
        }
        QCOMPARE(seen, marked);
        // Outside the text the format is empty; it does not fall back to the base colour and size
        // that characters inside the text report.
        QVERIFY(f.formatAt(-1).isEmpty());
        QVERIFY(f.formatAt(f.length()).isEmpty());
        QVERIFY(f.lineCount() == 1);
    }

    void laterRangesOverrideOnlyWhatTheySet()
    {
        TextField f;
        f.setText(QStringLiteral("0123456789"));
        f.setFamily(Fnt::ZAR);
        // The ranges 0 to 6 and 4 to 8 overlap at 4 and 5. Index 2 is then in the first alone, 5
        // in both, 7 in the second alone and 9 in neither, and these are the indexes read below.
        f.setFormat(0, 6, {QColor(Qt::red), 20.0, {}, {}, {}});
        f.setFormat(4, 8, {QColor(Qt::blue), {}, Fnt::TIMES, true, 5.0});
        const TextField::Format a = f.formatAt(2);
        const TextField::Format b = f.formatAt(5);
        const TextField::Format c = f.formatAt(7);
        QCOMPARE(*a.colour, QColor(Qt::red));
        QCOMPARE(*a.family, Fnt::ZAR);
        QCOMPARE(*b.colour, QColor(Qt::blue));
        QCOMPARE(*b.size, 20.0); // from the first range
        QCOMPARE(*b.family, Fnt::TIMES);
        QVERIFY(*b.bold);
        QCOMPARE(*b.shift, 5.0);
        QCOMPARE(*c.size, f.fontSize()); // from the base
        // formatAt() reports the family as it was set, while fontAt() gives the font that the
        // character really uses, so this checks the step from one to the other.
        QCOMPARE(f.fontAt(5).families().first(), QStringLiteral("Liberation Serif"));

        // The base changes under the ranges; what they set stays.
        f.setFontSize(44);
        f.setColour(Qt::green);
        QCOMPARE(*f.formatAt(2).colour, QColor(Qt::red));
        QCOMPARE(*f.formatAt(7).size, 44.0);
        QCOMPARE(*f.formatAt(9).colour, QColor(Qt::green));

        // Appending keeps the ranges, and the new characters at 10 and 11 take the base format.
        f.appendText(QStringLiteral("ab"));
        QCOMPARE(*f.formatAt(2).colour, QColor(Qt::red));
        QCOMPARE(*f.formatAt(10).colour, QColor(Qt::green));
        // Setting the text drops the ranges, even though the new text equals the one from before
        // the append. Index 2 is green again, which is the base colour.
        f.setText(QStringLiteral("0123456789"));
        QCOMPARE(*f.formatAt(2).colour, QColor(Qt::green));
        f.setFormat(0, 3, {QColor(Qt::red), {}, {}, {}, {}});
        f.clearFormats();
        QCOMPARE(*f.formatAt(1).colour, QColor(Qt::green));
    }

    void boundsAndHitTestingRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("rtl");
        // The alignment travels as an int and is cast back to the enum in the test.
        QTest::addColumn<int>("align");
        QTest::newRow("English, justified") << ENGLISH << Fnt::FRANKLIN << false << int(TextField::Align::Justify);
        QTest::newRow("English, centred") << ENGLISH << Fnt::FRANKLIN << false << int(TextField::Align::Center);
        QTest::newRow("Arabic, justified") << ARABIC << Fnt::NASKH << true << int(TextField::Align::Justify);
        QTest::newRow("Arabic, right") << ARABIC << Fnt::NASKH << true << int(TextField::Align::Right);
        QTest::newRow("Persian, justified") << PERSIAN << Fnt::ZAR << true << int(TextField::Align::Justify);
        // The mixed text stands first and the long one after it supplies the further lines, so
        // runs of both directions share lines that are justified.
        QTest::newRow("Persian with digits and Latin") << MIXED + QLatin1Char(' ') + PERSIAN << Fnt::ZAR << true << int(TextField::Align::Justify);
        // The opposite nesting: right-to-left words inside a left-to-right field, with brackets
        // and digits besides.
        QTest::newRow("English holding Arabic") << QString::fromUtf8("see قل هو الله احد and (112:1) more words for a second line")
                                                << Fnt::FRANKLIN << false << int(TextField::Align::Justify);
    }

    void boundsAndHitTestingRoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(bool, rtl);
        QFETCH(int, align);
        TextField f;
        f.setPos(30, 40); // item coordinates do not depend on where the item is
        f.setWidth(320);
        // The box takes its height from the text, so the check below that box() contains the
        // characters also holds for the later lines.
        f.setAutoSize(TextField::AutoSize::Left);
        f.setInnerMargin(2);
        // The first value, 15, applies on the side where lines start. Together with the margin it
        // makes sure that measuring and hit testing add the same offsets.
        f.setIndents(15, 5);
        style(f, family, 30, rtl ? Qt::RightToLeft : Qt::LeftToRight, TextField::Align(align));
        f.setText(text);
        QVERIFY(f.lineCount() >= 2);
        const QList<int> chars = tappable(f);
        for (int i : chars) {
            // The round trip: take the box of a character, tap its centre and expect the same
            // index. The centre must also lie inside the field's box and inside the rectangle of
            // the character's line.
            const QRectF r = f.charBoundaries(i);
            QVERIFY2(r.width() > 0 && r.height() > 0, qPrintable(QStringLiteral("index %1").arg(i)));
            QVERIFY2(f.box().contains(r.center()), qPrintable(QStringLiteral("index %1").arg(i)));
            QCOMPARE(f.charIndexAtPoint(r.center()), i);
            QCOMPARE(f.lineRect(f.lineIndexOfChar(i)).contains(r.center()), true);
        }
        // Letters of one word follow each other in the text's direction.
        const int w = int(text.indexOf(QLatin1Char(' ')));
        for (int i = 1; i < w; ++i) {
            const QRectF a = f.charBoundaries(i - 1);
            const QRectF b = f.charBoundaries(i);
            QVERIFY(rtl ? b.center().x() < a.center().x() : b.center().x() > a.center().x());
        }
        QVERIFY(f.charBoundaries(-1).isNull());
        QVERIFY(f.charBoundaries(f.length()).isNull());
    }

    void aMarkMeasuresAsItsLetter()
    {
        TextField f;
        f.setWidth(400);
        style(f, Fnt::NASKH, 40, Qt::RightToLeft, TextField::Align::Right);
        // Index 0 is the ba, 1 its kasra and 2 the next letter, the sin.
        f.setText(QString::fromUtf8("بِسْمِ اللَّهِ"));
        QCOMPARE(f.charBoundaries(1), f.charBoundaries(0)); // the kasra on the ba
        QCOMPARE(f.charIndexAtPoint(f.charBoundaries(1).center()), 0);
        // The sin follows to the left of the ba. If the mark took up width of its own, the indexes
        // after it would be displaced.
        QVERIFY(f.charBoundaries(2).right() <= f.charBoundaries(0).left() + 0.5);
    }

    void pointsPastTheTextHitNothing()
    {
        TextField f;
        f.setWidth(400);
        // Far taller than the single line, so that points can lie inside the box and still below
        // the text.
        f.setHeight(400);
        style(f, Fnt::ZAR, 30, Qt::RightToLeft, TextField::Align::Right);
        f.setText(QString::fromUtf8("به نام خداوند"));
        const QRectF line = f.lineRect(0);
        // The line must sit at the right edge of the 400 wide field. The probes below rely on it:
        // the free space is then on the left.
        QVERIFY(line.width() > 0 && line.right() > 390);
        const qreal y = line.center().y();
        QVERIFY(f.charIndexAtPoint(QPointF(line.right() - 2, y)) >= 0);
        QCOMPARE(f.charIndexAtPoint(QPointF(line.left() - 5, y)), -1); // the empty start of the line
        QCOMPARE(f.charIndexAtPoint(QPointF(line.right() + 1, y)), -1);
        QCOMPARE(f.charIndexAtPoint(QPointF(line.center().x(), line.bottom() + 1)), -1);
        QCOMPARE(f.charIndexAtPoint(QPointF(line.center().x(), -1)), -1);
        // y = 350 is still inside the 400 high box: hits are decided by the line and not by the
        // box.
        QCOMPARE(f.charIndexAtPoint(QPointF(line.center().x(), 350)), -1);
    }

    void justifiedLinesFillTheWidthByWideningSpacesOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("rtl");
        // The two shorter texts are doubled, because the test needs at least three lines, two of
        // them stretched.
        QTest::newRow("Persian") << PERSIAN + QLatin1Char(' ') + PERSIAN << Fnt::ZAR << true;
        QTest::newRow("Arabic") << ARABIC + QLatin1Char(' ') + ARABIC << Fnt::NASKH << true;
        QTest::newRow("English") << ENGLISH << Fnt::FRANKLIN << false;
    }

    void justifiedLinesFillTheWidthByWideningSpacesOnly()
    {
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(bool, rtl);
        // The two fields differ in their alignment alone, so flush shows the natural widths and
        // breaks that just is compared with.
        TextField just;
        TextField flush;
        for (TextField* f : {&just, &flush}) {
            f->setWidth(400);
            f->setInnerMargin(2);
            f->setIndents(15, 15);
            style(*f, family, 32, rtl ? Qt::RightToLeft : Qt::LeftToRight,
                  f == &just ? TextField::Align::Justify : rtl ? TextField::Align::Right : TextField::Align::Left);
            f->setText(text);
        }
        QVERIFY(just.lineCount() >= 3);
        // Stretching must come after breaking. With different breaks the comparison by line and by
        // character below would pair unrelated things.
        QCOMPARE(just.lineCount(), flush.lineCount());
        // Inner margin plus indent on both sides: the lines have to run from 17 to 383.
        const qreal left = 2 + 15;
        const qreal right = 400 - 2 - 15;
        for (int k = 0; k < just.lineCount(); ++k) {
            const QRectF r = just.lineRect(k);
            const bool last = k == just.lineCount() - 1;
            // Lines start at their side; all but the last reach the other side too.
            QVERIFY2(std::abs((rtl ? r.right() : r.left()) - (rtl ? right : left)) < 1, qPrintable(QString::number(k)));
            // The last line is not stretched, so it must equal the line of the flush field
            // exactly.
            if (!last)
                QVERIFY2(std::abs((rtl ? r.left() : r.right()) - (rtl ? left : right)) < 1, qPrintable(QString::number(k)));
            else
                QCOMPARE(r, flush.lineRect(k));
        }
        // Letters keep their widths; only spaces grow.
        qreal grown = 0;
        // Stops at the last line, where nothing is stretched. Before it, a space may differ from
        // its twin in the flush field and adds to grown, while another character may differ by no
        // more than rounding.
        for (int i = 0; i < just.length(); ++i) {
            if (just.lineIndexOfChar(i) == just.lineCount() - 1)
                break;
            const qreal a = just.charBoundaries(i).width();
            const qreal b = flush.charBoundaries(i).width();
            if (text.at(i).isSpace())
                grown += a - b;
            else
                QVERIFY2(std::abs(a - b) < 0.01, qPrintable(QString::number(i)));
        }
        // Without this the test would also pass if no space had been widened.
        QVERIFY(grown > 1);
    }

    void alignmentPlacesAShortLine_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("side"); // where the line's text sits
        for (bool rtl : {false, true}) {
            const char* d = rtl ? "rtl" : "ltr";
            QTest::addRow("%s left", d) << int(TextField::Align::Left) << rtl << "left";
            QTest::addRow("%s right", d) << int(TextField::Align::Right) << rtl << "right";
            QTest::addRow("%s centre", d) << int(TextField::Align::Center) << rtl << "centre";
            // A single line is also the last one and is not stretched, so justified text falls
            // back to the side where its direction starts.
            QTest::addRow("%s justified", d) << int(TextField::Align::Justify) << rtl << (rtl ? "right" : "left");
        }
    }

    void alignmentPlacesAShortLine()
    {
        QFETCH(int, align);
        QFETCH(bool, rtl);
        QFETCH(QString, side);
        TextField f;
        f.setWidth(500);
        style(f, rtl ? Fnt::ZAR : Fnt::FRANKLIN, 30, rtl ? Qt::RightToLeft : Qt::LeftToRight, TextField::Align(align));
        f.setText(rtl ? QString::fromUtf8("به نام خداوند") : QStringLiteral("In the name"));
        const QRectF r = f.lineRect(0);
        // Leaves at least 100 of the 500 free. With that much room the left, centred and right
        // positions are 50 or more apart, far beyond the tolerance of 1.
        QVERIFY(r.width() > 50 && r.width() < 400);
        if (side == QLatin1String("left"))
            QVERIFY(std::abs(r.left()) < 1);
        else if (side == QLatin1String("right"))
            QVERIFY(std::abs(r.right() - 500) < 1);
        else
            QVERIFY(std::abs(r.center().x() - 250) < 1);
    }

    void indentsFollowTheDirection()
    {
        for (bool rtl : {false, true}) {
            TextField f;
            f.setWidth(300);
            // Left, top, right and bottom. The four values differ so that a mix-up of two sides
            // shows in the results.
            f.setInnerMargins(3, 4, 6, 8);
            f.setIndents(20, 10);
            style(f, Fnt::ZAR, 30, rtl ? Qt::RightToLeft : Qt::LeftToRight, rtl ? TextField::Align::Right : TextField::Align::Left);
            // Latin text in both passes: the side of the indent follows the direction set on the
            // field, not that of the letters. Left to right the line starts at 3 + 20 = 23, right
            // to left at 300 - 6 - 20 = 274.
            f.setText(QStringLiteral("abc"));
            const QRectF r = f.lineRect(0);
            if (rtl)
                QVERIFY(std::abs(r.right() - (300 - 6 - 20)) < 1);
            else
                QVERIFY(std::abs(r.left() - (3 + 20)) < 1);
            QCOMPARE(r.top(), 4.0);
            // The text height includes the top and bottom margins.
            QCOMPARE(f.textHeight(), 4 + r.height() + 8);
        }
    }

    void lineHeightSetsTheDistanceBetweenBaselines_data()
    {
        QTest::addColumn<int>("mode"); // 0 the font's own, 1 fixed, 2 percent
        QTest::addColumn<qreal>("value");
        QTest::addColumn<qreal>("step"); // expected; 0 for the font's own
        QTest::newRow("font's own") << 0 << 0.0 << 0.0;
        QTest::newRow("fixed, looser") << 1 << 90.0 << 90.0;
        QTest::newRow("fixed, tighter") << 1 << 30.0 << 30.0;
        // The percentage is taken of the font size, not of the font's own line height: 40 * 1.2 =
        // 48, and 40 * 1.5 = 60 in the next row.
        QTest::newRow("120%") << 2 << 120.0 << 48.0;
        QTest::newRow("150%") << 2 << 150.0 << 60.0;
    }

    void lineHeightSetsTheDistanceBetweenBaselines()
    {
        QFETCH(int, mode);
        QFETCH(qreal, value);
        QFETCH(qreal, step);
        TextField f;
        f.setWidth(200);
        style(f, Fnt::FRANKLIN, 40, Qt::LeftToRight, TextField::Align::Left);
        if (mode == 1)
            f.setLineHeight(value);
        else if (mode == 2)
            f.setLineHeightPercent(value);
        // Three letters and a newline per line, so the lines start at the indexes 0, 4 and 8.
        f.setText(QStringLiteral("one\ntwo\nsix"));
        const QRectF a = f.charBoundaries(0);
        const QRectF b = f.charBoundaries(4);
        const QRectF c = f.charBoundaries(8);
        if (step == 0)
            step = a.height(); // the font's own: one line box below the other
        QCOMPARE(b.top() - a.top(), step);
        QCOMPARE(c.top() - b.top(), step);
        QVERIFY(std::abs(a.top()) < 0.01); // the first line's box starts at the top
        // No margin is set, so the height ends exactly at the box of the last line.
        QCOMPARE(f.textHeight(), c.bottom());
        // Every point of the field's height belongs to one line.
        QCOMPARE(f.lineRect(0).bottom(), f.lineRect(1).top());
        QCOMPARE(f.lineRect(1).bottom(), f.lineRect(2).top());
    }

    void aPercentLineHeightFollowsTheLargestSizeOnTheLine()
    {
        TextField f;
        f.setWidth(400);
        style(f, Fnt::FRANKLIN, 20, Qt::LeftToRight, TextField::Align::Left);
        f.setLineHeightPercent(150);
        f.setText(QStringLiteral("aa\nbb\ncc\ndd"));
        f.setFormat(3, 4, {{}, 40.0, {}, {}, {}});
        // 60 down to the line holding size 40, then 30 and 30.
        QCOMPARE(f.charBoundaries(6).top() - f.charBoundaries(0).top(), 90.0);
        QCOMPARE(f.charBoundaries(9).top() - f.charBoundaries(6).top(), 30.0);
    }

    // A fixed line height belongs to the base size: the step down to a line holding a larger
    // font, and from it, keeps the ratio to that font; smaller fonts keep the height as set.
    // glyphRuns() gives each line's glyphs where they are drawn, on its baseline.
    void aFixedLineHeightGrowsWithALargerFont()
    {
        TextField f;
        f.setWidth(400);
        style(f, Fnt::FRANKLIN, 20, Qt::LeftToRight, TextField::Align::Left);
        // 30 on the base size 20 is a ratio of 1.5, so the step down to the line with size 40 is
        // 60.
        f.setLineHeight(30);
        f.setText(QStringLiteral("aa\nbb\ncc\ndd\nee"));
        f.setFormat(3, 4, {{}, 40.0, {}, {}, {}});
        // Covers all of "dd". Scaling down would give a step of 15, but the distance must stay 30.
        f.setFormat(9, 11, {{}, 10.0, {}, {}, {}});
        QList<qreal> baselines;
        for (int k = 0; k < f.lineCount(); ++k) {
            const QList<QGlyphRun> runs = f.glyphRuns(k);
            // Guards the calls to first() below, which must not be made on an empty list.
            QVERIFY(!runs.isEmpty() && !runs.first().positions().isEmpty());
            baselines << runs.first().positions().first().y();
        }
        QCOMPARE(baselines.size(), 5);
        QCOMPARE(baselines[1] - baselines[0], 60.0);
        QCOMPARE(baselines[2] - baselines[1], 30.0);
        QCOMPARE(baselines[3] - baselines[2], 30.0);
        QCOMPARE(baselines[4] - baselines[3], 30.0);
        // Five lines have the indexes 0 to 4; the one after them gives an empty list.
        QVERIFY(f.glyphRuns(5).isEmpty());
    }

    void baselineShiftMovesGlyphsNotLines()
    {
        TextField f;
        f.setWidth(400);
        style(f, Fnt::FRANKLIN, 30, Qt::LeftToRight, TextField::Align::Left);
        f.setText(QStringLiteral("abc def"));
        const QRectF before = f.charBoundaries(1);
        const QRectF beforeOther = f.charBoundaries(5);
        const qreal height = f.textHeight();
        // A positive shift raises the glyphs. As y grows downwards, the top gets smaller by 12,
        // while the height of the text stays.
        f.setBaselineShift(12);
        QCOMPARE(f.charBoundaries(1).top(), before.top() - 12);
        QCOMPARE(f.textHeight(), height);
        // The shift of a range replaces the base shift and is not added to it: "def" ends 8 below
        // its unshifted place, where a sum of 12 and -8 would put it 4 above.
        f.setFormat(4, 7, {{}, {}, {}, {}, -8.0});
        QCOMPARE(f.charBoundaries(5).top(), beforeOther.top() + 8);
        QCOMPARE(f.charBoundaries(1).top(), before.top() - 12);
        // Hit testing has to follow the shifted box, or a tap on a raised letter would miss it.
        QCOMPARE(f.charIndexAtPoint(f.charBoundaries(1).center()), 1);
    }

    void autoSizeGrowsFromTheTop()
    {
        TextField f;
        f.setWidth(300);
        f.setHeight(50);
        style(f, Fnt::ZAR, 30, Qt::RightToLeft, TextField::Align::Justify);
        f.setText(QString::fromUtf8("به نام خداوند"));
        // Without auto size the height is the one that was set, whatever the text needs.
        QCOMPARE(f.height(), 50.0);
        // With word wrap on, auto size changes the height alone. The width stays 300 and the top
        // stays at 0, as the check of box() below shows.
        f.setAutoSize(TextField::AutoSize::Right);
        const qreal one = f.height();
        QCOMPARE(one, f.textHeight());
        QCOMPARE(f.lineCount(), 1);
        f.appendText(QLatin1Char(' ') + PERSIAN + QLatin1Char(' ') + PERSIAN);
        QVERIFY(f.lineCount() >= 3);
        QCOMPARE(f.height(), f.textHeight());
        QVERIFY(f.height() > 2.5 * one);
        QCOMPARE(f.box(), QRectF(0, 0, 300, f.height()));
        QVERIFY(f.boundingRect().contains(f.box()));

        // A fixed box keeps its size and clips what does not fit.
        f.setAutoSize(TextField::AutoSize::None);
        // The height set at the beginning must survive the time under auto size, so the box
        // returns to 50 and not to the last grown height.
        QCOMPARE(f.height(), 50.0);
        QVERIFY(f.textHeight() > 50);
        const QImage im = render(f, QSize(320, 300));
        QVERIFY(inked(im, QRect(0, 0, 300, 50)) > 0);
        // The image is taller than the box to catch text drawn below it. The check starts at row
        // 52, two rows past the edge at 50, to leave room for a soft border.
        QCOMPARE(inked(im, QRect(0, 52, 320, 248)), 0);
    }

    void autoSizeWithoutWrapKeepsItsAnchoredEdge_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QString>("edge");
        QTest::newRow("left") << int(TextField::AutoSize::Left) << "left";
        QTest::newRow("right") << int(TextField::AutoSize::Right) << "right";
        QTest::newRow("centre") << int(TextField::AutoSize::Center) << "centre";
    }

    void autoSizeWithoutWrapKeepsItsAnchoredEdge()
    {
        QFETCH(int, anchor);
        QFETCH(QString, edge);
        TextField f;
        // With wrapping off this is not a limit but the frame from 0 to 200 whose left edge, right
        // edge or centre stays in place.
        f.setWidth(200);
        f.setWordWrap(false);
        f.setInnerMargin(2);
        style(f, Fnt::FRANKLIN, 30, Qt::LeftToRight, TextField::Align::Left);
        f.setAutoSize(TextField::AutoSize(anchor));
        // One text narrower than the set width and one wider, so the box both shrinks and grows
        // around its anchor.
        for (const QString& t : {QStringLiteral("short"), QStringLiteral("a much longer text than the set width holds")}) {
            f.setText(t);
            QCOMPARE(f.lineCount(), 1);
            const QRectF b = f.box();
            // The text width includes the inner margins. Anchored right, a text 500 wide would
            // give a box from -300 to 200, so the left edge of the box can be negative.
            QCOMPARE(b.width(), f.textWidth());
            if (edge == QLatin1String("left"))
                QCOMPARE(b.left(), 0.0);
            else if (edge == QLatin1String("right"))
                QCOMPARE(b.right(), 200.0);
            else
                QCOMPARE(b.center().x(), 100.0);
            // The text lies inside the box.
            QVERIFY(std::abs(f.lineRect(0).left() - (b.left() + 2)) < 1);
            QVERIFY(std::abs(f.lineRect(0).right() - (b.right() - 2)) < 1);
        }
    }

    void wordSelectionAndDoubleClick()
    {
        TextField f;
        f.setWidth(500);
        style(f, Fnt::ZAR, 30, Qt::RightToLeft, TextField::Align::Right);
        f.setText(QString::fromUtf8("به نام خداوند"));
        // The words lie at 0 to 2, 3 to 6 and 7 to 13, ends exclusive. Index 9 is inside the
        // third, and 13 is the length and no longer a character.
        QVERIFY(f.selectWordAt(9));
        QCOMPARE(f.selectionStart(), 7);
        QCOMPARE(f.selectionEnd(), 13);
        QVERIFY(!f.selectWordAt(13));
        QVERIFY(!f.selectWordAt(-1));
        // A selection is clamped as a format range is, so -4 to 2 becomes 0 to 2. An empty one
        // clears the selection, and its start then reads -1.
        f.select(-4, 2);
        QCOMPARE(f.selectionStart(), 0);
        QCOMPARE(f.selectionEnd(), 2);
        f.select(5, 5);
        QCOMPARE(f.selectionStart(), -1);

        QGraphicsScene scene;
        // The scene takes ownership in addItem() and deletes the field with itself, hence the
        // plain new. The item has to be in the scene for sendEvent() to deliver to it.
        auto* g = new TextField;
        scene.addItem(g);
        g->setWidth(500);
        style(*g, Fnt::ZAR, 30, Qt::RightToLeft, TextField::Align::Right);
        g->setText(f.text());
        QSignalSpy clicked(g, &TextField::doubleClicked);
        QGraphicsSceneMouseEvent ev(QEvent::GraphicsSceneMouseDoubleClick);
        ev.setButton(Qt::LeftButton);
        // The event position is in item coordinates. Index 4 is the middle letter of the second
        // word, so the selection expected below is 3 to 6.
        ev.setPos(g->charBoundaries(4).center());
        scene.sendEvent(g, &ev);
        QCOMPARE(clicked.count(), 0); // not selectable
        // The same event is sent again, so the changed outcome is due to this flag alone: now the
        // signal carries the index that was hit and the word around it is selected.
        g->setSelectable(true);
        scene.sendEvent(g, &ev);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 4);
        QCOMPARE(g->selectionStart(), 3);
        QCOMPARE(g->selectionEnd(), 6);
    }

    void paintsTheTextInsideItsBox()
    {
        TextField f;
        f.setWidth(300);
        f.setHeight(200);
        style(f, Fnt::NASKH, 40, Qt::RightToLeft, TextField::Align::Justify);
        f.setText(ARABIC);
        f.setFormat(0, 2, {QColor(Qt::red), {}, {}, {}, {}});
        // The selection begins after the red letters at 0 and 1, so its highlight cannot disturb
        // the count of red pixels.
        f.select(3, 9);
        const QImage im = render(f, QSize(300, 200));
        QVERIFY(inked(im, QRect(0, 0, 300, 200)) > 500);
        // The red range is drawn red, at the start (right) of the first line.
        const QRect red = f.charBoundaries(0).united(f.charBoundaries(1)).toAlignedRect();
        int reds = 0;
        for (int y = red.top(); y <= red.bottom(); ++y) {
            for (int x = red.left(); x <= red.right(); ++x) {
                const QColor c = im.pixelColor(x, y);
                // Strict limits, so blends of red with the white ground at glyph edges are not
                // counted.
                reds += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        }
        QVERIFY(reds > 10);
    }

    void aColourInsideAWordKeepsItsLettersJoined()
    {
        // Three letters of a word in another colour: the word is shaped as a whole, its letters
        // take the same joined forms as without the colour, and the range is drawn in its colour.
        const QString word = QString::fromUtf8("للکتب ستکتب");
        // The glyphs are sorted because a colour may split the line into other runs in another
        // order. Joined and separate forms of a letter are different glyphs, so equal lists mean
        // equal forms.
        auto glyphs = [&](TextField& f) {
            QList<quint32> out;
            for (const QGlyphRun& r : f.glyphRuns(0))
                out += r.glyphIndexes();
            std::sort(out.begin(), out.end());
            return out;
        };
        TextField plain;
        plain.setWidth(400);
        style(plain, Fnt::ZAR, 40, Qt::RightToLeft, TextField::Align::Right);
        plain.setText(word);
        TextField coloured;
        coloured.setWidth(400);
        style(coloured, Fnt::ZAR, 40, Qt::RightToLeft, TextField::Align::Right);
        coloured.setText(word);
        // Indexes 2 to 4 are the last three letters of the first word. The range starts inside the
        // word, where a split would cut the join between two letters.
        coloured.setFormat(2, 5, {QColor(Qt::red), {}, {}, {}, {}});
        QCOMPARE(glyphs(coloured), glyphs(plain));

        const QImage im = render(coloured, QSize(400, 100));
        QRect red;
        for (int i = 2; i < 5; ++i)
            red = red.united(coloured.charBoundaries(i).toAlignedRect());
        int reds = 0, blacks = 0;
        for (int y = 0; y < im.height(); ++y) {
            for (int x = 0; x < im.width(); ++x) {
                const QColor c = im.pixelColor(x, y);
                // A red pixel inside the boxes of the three letters counts 1 and one outside
                // counts -1000, so colour that spills onto other letters drags the sum below its
                // limit.
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                    reds += red.contains(x, y) ? 1 : -1000;
                // Dark pixels prove that the rest of the text is still drawn in the default
                // colour.
                blacks += qGray(c.rgb()) < 60;
            }
        }
        QVERIFY(reds > 10);
        QVERIFY(blacks > 10);
    }

    void justifiedLinesMoveEachClusterAsOne()
    {
        // Vowelled Arabic, justified: every glyph of a cluster (a letter with its marks) moves
        // as its letter does, only between words, and a tap on a letter with marks finds it.
        const QString text = QString::fromUtf8("اللَّهُ لا إِلٰهَ إِلّا هُوَ الحَيُّ القَيّومُۚ لا تَأخُذُهُ سِنَةٌ وَلا نَومٌۚ لَهُ ما فِي "
                                               "السَّماواتِ وَما فِي الأَرضِۗ مَن ذَا الَّذي يَشفَعُ عِندَهُ إِلّا بِإِذنِهِۚ");
        // The flush field is the reference again: the test looks at how far glyphs move between
        // the two layouts, not at absolute places.
        TextField just;
        TextField flush;
        for (TextField* f : {&just, &flush}) {
            f->setWidth(400);
            style(*f, Fnt::NASKH, 40, Qt::RightToLeft, f == &just ? TextField::Align::Justify : TextField::Align::Right);
            f->setText(text);
        }
        QVERIFY(just.lineCount() >= 3);
        int moved = 0;
        // Leaves out the last line, which is not stretched.
        for (int k = 0; k + 1 < just.lineCount(); ++k) {
            const QList<TextField::Cluster> a = just.clusters(k);
            const QList<TextField::Cluster> b = flush.clusters(k);
            QCOMPARE(a.size(), b.size());
            for (qsizetype c = 0; c < a.size(); ++c) {
                QCOMPARE(a[c].start, b[c].start);
                // A cluster may be spread over several glyph runs, so the positions of all its
                // runs are joined before they are compared pairwise.
                QList<QPointF> pa, pb;
                for (const QGlyphRun& r : a[c].glyphs)
                    pa += r.positions();
                for (const QGlyphRun& r : b[c].glyphs)
                    pb += r.positions();
                QCOMPARE(pa.size(), pb.size());
                QVERIFY(!pa.isEmpty());
                // The way the cluster's first glyph has moved. The other glyphs must have moved
                // equally far, or marks would drift from their letter.
                const qreal dx = pa[0].x() - pb[0].x();
                moved += std::abs(dx) > 0.5;
                for (qsizetype g = 1; g < pa.size(); ++g)
                    QVERIFY2(std::abs(pa[g].x() - pb[g].x() - dx) < 0.02, qPrintable(QStringLiteral("line %1 cluster at %2").arg(k).arg(a[c].start)));
                // The cluster is tied to what a tap finds: its box leads back to its first
                // character, and the first glyph starts inside that box, give or take a pixel.
                const QRectF box = just.charBoundaries(a[c].start);
                QCOMPARE(just.charIndexAtPoint(box.center()), a[c].start);
                QVERIFY(box.left() - 0.5 <= pa[0].x() + 0.5 && pa[0].x() <= box.right() + 0.5);
            }
        }
        // Shows that justification did move clusters. If both layouts were equal, the comparisons
        // above would hold trivially.
        QVERIFY(moved > 10);
    }

    void aClusterAcrossASpaceIsDrawnOnce()
    {
        // This face sets the kasra of "بِ" together with the shadda of the word before, on its
        // noon: one cluster across the space. Justified, nothing is drawn twice or left out and
        // the lines are filled.
        QString text;
        // Repeated so that the text fills more than one line and the cluster also falls on lines
        // that are stretched.
        for (int i = 0; i < 4; ++i)
            text += QString::fromUtf8("آمَنّا بِاللَّهِ وَبِاليَومِ ");
        TextField just;
        TextField flush;
        for (TextField* f : {&just, &flush}) {
            f->setWidth(400);
            style(*f, Fnt::ZAR, 40, Qt::RightToLeft, f == &just ? TextField::Align::Justify : TextField::Align::Right);
            f->setText(text);
        }
        QVERIFY(just.lineCount() >= 2);
        // A sorted list of glyphs per line. Sorting hides their order but keeps duplicates, so a
        // glyph drawn twice or left out makes the lists differ.
        auto glyphs = [](const TextField& f, int line) {
            QList<quint32> out;
            for (const QGlyphRun& r : f.glyphRuns(line))
                out += r.glyphIndexes();
            std::sort(out.begin(), out.end());
            return out;
        };
        for (int k = 0; k + 1 < just.lineCount(); ++k) {
            QCOMPARE(glyphs(just, k), glyphs(flush, k));
            const QRectF r = just.lineRect(k);
            // Without margins or indents a filled line runs from 0 to 400.
            QVERIFY2(r.left() < 1 && r.right() > 399, qPrintable(QString::number(k)));
        }
    }

    void aColourFromASpaceInsideAClusterTakesItsWord()
    {
        // The same cluster across a space, a colour from the space on: the glyphs are those of
        // the text without the colour, and the colour falls on the second word, not on the
        // letters of the first.
        const QString text = QString::fromUtf8("آمَنّا بِاللَّهِ");
        const int space = int(text.indexOf(QLatin1Char(' ')));
        TextField plain;
        TextField coloured;
        for (TextField* f : {&plain, &coloured}) {
            f->setWidth(400);
            style(*f, Fnt::AZAR, 50, Qt::RightToLeft, TextField::Align::Right);
            f->setColour(Qt::black);
            f->setText(text);
        }
        // Starts at the space itself, thus in the middle of the cluster that spans it, which is
        // the case where the colour has no clean boundary to begin at.
        coloured.setFormat(space, int(text.size()), {QColor(Qt::red), {}, {}, {}, {}});
        // Compares places as well as glyphs. The order is by glyph, then x, then y, which makes it
        // independent of how the colour divides the runs; QPointF has no ordering of its own.
        auto placed = [](const TextField& f) {
            QList<QPair<quint32, QPointF>> out;
            for (const QGlyphRun& r : f.glyphRuns(0))
                for (qsizetype g = 0; g < r.glyphIndexes().size(); ++g)
                    out << QPair<quint32, QPointF>{r.glyphIndexes()[g], r.positions().value(g)};
            std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
                return std::make_tuple(a.first, a.second.x(), a.second.y()) < std::make_tuple(b.first, b.second.x(), b.second.y());
            });
            return out;
        };
        QCOMPARE(placed(coloured), placed(plain));
        // Where the space is drawn: the second word lies left of it.
        qreal spaceX = -1;
        for (const QGlyphRun& r : plain.glyphRuns(0)) {
            // Glyph indexes have a meaning within one font alone, so the space is looked up anew
            // in the raw font of the run.
            const quint32 sp = r.rawFont().glyphIndexesForString(QStringLiteral(" ")).value(0);
            for (qsizetype g = 0; g < r.glyphIndexes().size(); ++g)
                if (r.glyphIndexes()[g] == sp)
                    spaceX = r.positions().value(g).x();
        }
        QVERIFY(spaceX > 0);
        const QImage im = render(coloured, QSize(400, 120));
        int left = 0, right = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) {
                const QColor c = im.pixelColor(x, y);
                // The text runs to the left, so red belongs at x below the space. Two pixels of
                // tolerance keep an edge that touches the space from counting as the first word.
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                    (x < spaceX + 2 ? left : right) += 1;
            }
        QVERIFY(left > 50);
        QCOMPARE(right, 0);
    }

    void aColourEndingAParagraphStaysInIt()
    {
        // A paragraph drawn in colours, then one in the text colour alone (with a size range,
        // so the text engine draws it): the second is drawn in the text colour.
        TextField f;
        f.setWidth(400);
        style(f, Fnt::FRANKLIN, 30, Qt::LeftToRight, TextField::Align::Left);
        f.setColour(Qt::black);
        f.setText(QStringLiteral("one two three\nfour five six"));
        // Indexes 8 to 12 are "three", so the colour ends exactly where the paragraph does, at the
        // newline at 13. This is where it could carry over.
        f.setFormat(8, 13, {QColor(Qt::red), {}, {}, {}, {}});
        // Indexes 19 to 22 are "five" in the second paragraph, which gets a size but no colour.
        f.setFormat(19, 23, {{}, 20.0, {}, {}, {}});
        const QImage im = render(f, QSize(400, 120));
        const QRect second = f.lineRect(1).toAlignedRect();
        // Makes sure that the second line was drawn at all; without ink the count of red pixels
        // would be 0 for the wrong reason.
        QVERIFY(inked(im, second) > 20);
        int reds = 0;
        for (int y = second.top(); y <= second.bottom(); ++y)
            for (int x = second.left(); x <= second.right(); ++x) {
                const QColor c = im.pixelColor(x, y);
                reds += c.red() > 200 && c.green() < 80;
            }
        QCOMPARE(reds, 0);
    }
};

// Supplies main() with the application object that fonts and graphics items need. The .moc file is
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TstTextField)
#include "tst_textfield.moc"
