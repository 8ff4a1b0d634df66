#pragma once
#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QGraphicsObject>
#include <QMarginsF>
#include <QRawFont>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QTextLayout;

// The app's rich text field: a plain text in paragraphs ("\n" starts one), one base format over
// the whole text, and formats laid over character ranges above it. Lengths are design units of
// the scene (the view stretches the scene to the window; the field knows nothing of that).
//
// The text is never read as markup: whatever it holds is shown character for character.
//
// Fonts: every family name goes through Fnt, so each font the field uses lists only embedded
// families (the chosen one first, the others after it for glyphs it lacks).
//
// Coordinates: item coordinates have their origin at the top-left corner of the box as set.
// box() is the field's box and boundingRect() too, except that an auto-sized field, which is
// not clipped, adds room for glyphs reaching past it. An auto-sized field without word wrap
// grows or shrinks its width from the edge it is anchored to, so its left edge can lie left of
// 0. Inner margins lie inside the box, paragraph indents inside the margins.
//
// Lines: the first baseline lies one line ascent below the top margin; every later baseline
// lies one line height below the one before it. Line heights are the font's own (the line's
// descent above plus this line's ascent), a fixed number of units, or a percent of the largest
// font size on the line. A fixed height belongs to the base size: next to a line holding a
// larger font it grows with that font, keeping its ratio to the base size, and further where
// needed so that the glyphs of the two lines do not overlap (tall marks). A baseline shift
// moves glyphs up (positive) or down without moving lines.
//
// Justification widens the spaces of every line but a paragraph's last (never the gaps
// between letters, which would tear joined Arabic and Persian words apart); the last line, and
// a line without spaces, keeps to the side lines start from. Each word moves as one, so a
// cluster (a letter with all its marks, as the shaping made it) stays together. No-break
// spaces (U+00A0) keep their width: a run of them is room held for something drawn over it.
//
// Paragraph formats: a paragraph may add space before its first line (not before the text's
// first line) and take its own line-height percent in place of the field's.
//
// Range formats: setFormat() lays a format over a range; only the properties it holds override
// what lies below, later ranges over earlier ones. Ranges stay when the base format changes
// afterwards: what a range sets stays above the new base, what it leaves unset follows the new
// base. setText() and clear() drop the ranges; clearFormats() drops them alone.
//
// A colour never changes the shaping: the text is shaped as a whole and each range's glyphs
// drawn in its colour (a cluster in the colour of its first character). What changes the font
// (family, size, weight, baseline shift) shapes the range apart: one that starts or ends
// inside a joined Arabic or Persian word breaks the joining there, so such ranges are best
// kept to whole words, marks and brackets.
//
// Painting is clipped to the box unless the field is auto-sized. The layout is built when
// something first needs it after a change (painting, measuring, hit-testing) and kept until the
// next change; relayout() builds it at once. The layouts of the last few long texts are kept
// beyond their fields: a field that lays out the same text, formats and box again (a screen
// opened anew on the same text) takes its layout as it was.
class TextField : public QGraphicsObject {
    Q_OBJECT
public:
    enum class Align { Left, Right, Center, Justify };
    // None: the box is as set. The others: the height follows the text, growing from the top;
    // without word wrap the width follows the text too, the set width's left edge, right edge
    // or centre staying where it is.
    enum class AutoSize { None, Left, Right, Center };
    enum class LineHeight { Natural, Fixed, Percent };

    // A format for a range of the text. Properties left empty show what lies below.
    struct Format {
        std::optional<QColor> colour;
        std::optional<qreal> size;
        std::optional<QString> family;
        std::optional<bool> bold;
        std::optional<qreal> shift;
        bool isEmpty() const { return !colour && !size && !family && !bold && !shift; }
        bool operator==(const Format&) const = default;
    };

    explicit TextField(QGraphicsItem* parent = nullptr);
    ~TextField() override;

    // Box.
    void setWidth(qreal w);
    // The box's width: the set width, or the text's width when auto-sized without wrap.
    qreal width() const;
    // The width as set: the room an auto-sized field was given, whatever its text's width.
    qreal givenWidth() const { return setW; }
    void setHeight(qreal h);
    // The box's height: the set height, or the text's height when auto-sized.
    qreal height() const;
    void setSize(qreal w, qreal h);
    void setWordWrap(bool on);
    bool wordWrap() const { return wrap; }
    void setAutoSize(AutoSize a);
    AutoSize autoSize() const { return autoSz; }
    // The box in item coordinates.
    QRectF box() const;
    // The size the laid-out text needs, inner margins and indents included.
    qreal textWidth() const;
    qreal textHeight() const;

    // Text.
    void setText(const QString& text);
    QString text() const { return txt; }
    int length() const { return int(txt.size()); }
    void appendText(const QString& more);
    void clear();

    // Base format.
    void setFamily(const QString& family);
    QString family() const { return base.family; }
    // Pixel size in design units; drawn at the nearest whole size, at least 1.
    void setFontSize(qreal size);
    qreal fontSize() const { return base.size; }
    void setBold(bool on);
    bool bold() const { return base.bold; }
    // Positive raises the text, negative lowers it.
    void setBaselineShift(qreal shift);
    qreal baselineShift() const { return base.shift; }
    void setColour(const QColor& colour);
    QColor colour() const { return base.colour; }
    void setAlign(Align a);
    Align align() const { return aln; }
    // 0 gives the font's own line height; anything else a fixed line height in units.
    void setLineHeight(qreal units);
    // A line height of percent of the largest font size on each line (120 for 120%).
    void setLineHeightPercent(qreal percent);
    LineHeight lineHeightMode() const { return lhMode; }
    // The fixed height or the percent; 0 for the font's own.
    qreal lineHeight() const { return lhMode == LineHeight::Natural ? 0 : lhValue; }
    // Per paragraph, by its index: the space added before its first line, and its own line
    // height in percent of the largest font size on each line (0: the field's line height).
    struct ParaFormat {
        qreal spaceBefore = 0;
        qreal lineHeightPercent = 0;
        bool operator==(const ParaFormat&) const = default;
    };
    void setParagraphFormats(const std::vector<ParaFormat>& formats);
    // Paragraph indents at the start and at the end of every line (right and left in a
    // right-to-left field).
    void setIndents(qreal start, qreal end);
    qreal startIndent() const { return indStart; }
    qreal endIndent() const { return indEnd; }
    void setInnerMargins(qreal left, qreal top, qreal right, qreal bottom);
    void setInnerMargin(qreal all) { setInnerMargins(all, all, all, all); }
    QMarginsF innerMargins() const { return margins; }
    // Paragraph direction: the order of the text and the side lines start from.
    void setDirection(Qt::LayoutDirection d);
    Qt::LayoutDirection direction() const { return dir; }
    // The text's locale name ("fa_IR", "en_US"); kept for readers, the layout does not use it.
    void setLocale(const QString& name) { loc = name; }
    QString locale() const { return loc; }
    // The base font as the field draws it.
    QFont font() const;

    // Range formats. [start, end) is cut to the text; an empty or outside range does nothing.
    void setFormat(int start, int end, const Format& format);
    void clearFormats();
    // The format at a character with every property filled in (base and ranges resolved);
    // an empty Format for an index outside the text.
    Format formatAt(int index) const;
    // The font that draws a character; the base font for an index outside the text.
    QFont fontAt(int index) const;

    // Measurement and hit-testing, in item coordinates. A character inside a cluster (a mark
    // on its letter) measures and hits as its cluster; a paragraph break measures as an empty
    // box at the end of its paragraph.
    // The character's box; a null rect for an index outside the text.
    QRectF charBoundaries(int index) const;
    // The character under the point; -1 when the point is past the text (above, below, or
    // beside a line's text).
    int charIndexAtPoint(const QPointF& point) const;
    int lineCount() const;
    // The line holding the character; -1 for an index outside the text.
    int lineIndexOfChar(int index) const;
    // The line's box: its text's horizontal extent over its share of the field's height; a
    // null rect for a line that does not exist.
    QRectF lineRect(int line) const;
    // The line's glyphs as drawn, positioned in item coordinates (a glyph's outline from its
    // run's raw font, moved to its position, is its ink); empty for a line without glyphs or one
    // that does not exist.
    QList<QGlyphRun> glyphRuns(int line) const;
    // The ink boxes of the line's glyphs as drawn, in item coordinates (glyphs without ink, such
    // as spaces, left out).
    QList<QRectF> glyphBoxes(int line) const;
    // The line's clusters in text order, each the characters the shaping drew as one (a letter
    // with all its marks, the letters of a ligature) with their glyphs placed as glyphRuns()
    // places them; the spaces that end the line left out.
    struct Cluster {
        int start = 0;
        int end = 0;
        QList<QGlyphRun> glyphs;
    };
    QList<Cluster> clusters(int line) const;

    // Selection. Without a selection start and end are -1.
    void setSelectable(bool on);
    bool selectable() const { return sel; }
    void select(int start, int end);
    // Selects the word (or the run of spaces) holding the character; false outside the text.
    bool selectWordAt(int index);
    void clearSelection();
    int selectionStart() const { return selStart; }
    int selectionEnd() const { return selEnd; }

    // Builds the layout now.
    void relayout() const { ensureLayout(); }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void selectionChanged();
    // A double click on a character of a selectable field; the word under it is selected.
    void doubleClicked(int index);

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    struct Style {
        QString family;
        qreal size = 20;
        bool bold = false;
        QColor colour = Qt::black;
        qreal shift = 0;
        bool operator==(const Style&) const = default;
    };
    struct Range {
        int start;
        int end;
        Format format;
        bool operator==(const Range&) const = default;
    };
    struct Segment {
        int start;
        int end;
        Style style;
    };
    struct Para {
        int start = 0;
        int length = 0;
        int firstLine = 0;
        int lineCount = 0;
        bool justified = false; // holds lines that are justified
        bool recoloured = false; // holds ranges that differ from the base in colour alone
        std::shared_ptr<QTextLayout> layout; // shared with the kept layouts
    };
    // What a layout is made of, and a layout kept for a field that lays out the same.
    struct Inputs;
    struct Kept;
    // Glyphs drawn in one colour, placed as shown across and from the line's baseline down.
    struct Run {
        QGlyphRun glyphs;
        QColor colour;
        qreal dy;
    };
    struct Line {
        int para = 0;
        int index = 0; // inside its paragraph's layout
        qreal baseline = 0; // content coordinates
        qreal top = 0; // band shared out between neighbouring lines
        qreal bottom = 0;
        // Justification: the width added to each space before innerEnd (paragraph-relative),
        // the spaces' centres as laid out, sorted, and the line's glyphs as shown.
        qreal extra = 0;
        int innerEnd = 0;
        bool spacesReady = false;
        std::vector<qreal> spaceMids;
        QString spaceChars; // the kinds of space the line widens
        bool runsReady = false;
        std::vector<Run> runs;
    };

    void changed();
    void ensureLayout() const;
    Inputs inputs() const;
    // Takes the kept layout of the field's inputs; false when there is none.
    bool takeKept() const;
    // Keeps the field's layout as it stands now, with what has been worked out of it since.
    void keepLayout(bool afterLayout) const;
    void buildSegments() const;
    void layoutParagraphs(qreal lineWidth) const;
    void placeLines() const;
    const ParaFormat* paraFormatOf(int para) const;
    const Segment* segmentAt(int index) const;
    qreal maxSizeIn(int start, int end) const;
    static QFont fontOf(const Style& s);
    // Whether two styles shape alike: all but the colour the same.
    static bool sameShaping(const Style& a, const Style& b);
    Style styleAt(int index) const;
    int paraOf(int index) const;
    int lineOfPara(int para, int local) const;
    // The box of the cluster holding a character, in content coordinates without the
    // baseline shift: as laid out, and as shown once the line is justified.
    QRectF naturalBox(int line, int local) const;
    QRectF clusterBox(int line, int local) const;
    void prepareSpaces(int line) const;
    qreal justifyShift(const Line& line, qreal x) const;
    // Moves glyphs laid out on a justified line to where they are shown: each word as one
    // (the glyphs between two spaces), a space with the marks on it.
    void justify(int line, QGlyphRun& run) const;
    // The glyphs of [from, to) of a line as laid out, y from the baseline.
    QList<QGlyphRun> naturalGlyphs(int line, int from, int to) const;
    // Whether a range boundary falls between two clusters; and where one inside (from, to)
    // moves to so that it does: the start of its cluster, or its end.
    bool clusterBoundary(int line, int at) const;
    int clusterStart(int line, int at, int from) const;
    int clusterEnd(int line, int at, int to) const;
    // Appends glyphs as shown to the line's runs in a colour.
    void addRun(int line, const QGlyphRun& run, const QColor& colour, qreal dy) const;
    void prepareRuns(int line) const;
    // The boxes of a line's glyphs as shown, y from the line's own baseline (a range's own
    // baseline shift left out).
    std::vector<QRectF> inkOf(int line) const;
    QPointF contentOrigin() const;
    qreal boxLeft() const;

    QString txt;
    Style base;
    Align aln = Align::Left;
    LineHeight lhMode = LineHeight::Natural;
    qreal lhValue = 0;
    qreal indStart = 0;
    qreal indEnd = 0;
    QMarginsF margins;
    Qt::LayoutDirection dir = Qt::LeftToRight;
    QString loc = QStringLiteral("en_US");
    std::vector<Range> ranges;
    std::vector<ParaFormat> paraFormats;

    qreal setW = 100;
    qreal setH = 100;
    bool wrap = true;
    AutoSize autoSz = AutoSize::None;

    bool sel = false;
    int selStart = -1;
    int selEnd = -1;

    mutable bool dirty = true;
    mutable std::vector<Segment> segs;
    mutable std::vector<Para> paras;
    mutable std::vector<Line> lines;
    mutable qreal laidWidth = 0; // content width lines were laid out in
    mutable qreal naturalWidth = 0; // widest line, indents included
    mutable qreal contentHeight = 0;
    mutable bool keepable = false; // laid out, and long enough to keep
    // The glyphs of kinds of space in the faces the lines use, as they are looked up.
    struct SpaceGlyphs {
        QRawFont font;
        QString spaces;
        QList<quint32> glyphs;
    };
    mutable std::vector<SpaceGlyphs> spaceGlyphs;
};
