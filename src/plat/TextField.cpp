/*
 * Lays out, measures and paints styled text, including Arabic, with its own line placing and
 * justification on top of QTextLayout. Setters that affect the layout call changed(), which marks
 * it dirty; the next reader runs ensureLayout(), which cuts the text into segments of one style,
 * breaks paragraphs into lines, then places the baselines. Glyph runs and space positions are
 * worked out per line on first need and stored in the line. Finished layouts of longer texts are
 * shared between fields through a small list keyed by the inputs of the layout.
 */
#include "plat/TextField.h"
#include "plat/Fonts.h"
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QStyleOptionGraphicsItem>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <list>

namespace {

// A line width no text reaches: lays unwrapped lines out at their natural width.
constexpr qreal WIDE = 1.0e6;

bool same(qreal a, qreal b)
{
    return std::abs(a - b) < 1e-6;
}

const QColor SELECTION(51, 153, 255, 96);

// The spaces justification widens: every space but the no-break space.
bool stretches(QChar c)
{
    return c.isSpace() && c != QChar::Nbsp;
}

// Whether two sets of glyph runs draw a glyph in common (a ligature reached from two of its
// letters).
bool shareAGlyph(const QList<QGlyphRun>& a, const QList<QGlyphRun>& b)
{
    // An equal glyph at an exactly equal position counts as the same one, so both sets must come
    // from the same layout in the same coordinates; widening or shifting one of them first would
    // hide the match.
    for (const QGlyphRun& ra : a) {
        const QList<quint32> ga = ra.glyphIndexes();
        const QList<QPointF> pa = ra.positions();
        for (const QGlyphRun& rb : b) {
            if (ra.rawFont() != rb.rawFont())
                continue;
            const QList<quint32> gb = rb.glyphIndexes();
            const QList<QPointF> pb = rb.positions();
            for (qsizetype i = 0; i < ga.size() && i < pa.size(); ++i)
                for (qsizetype j = 0; j < gb.size() && j < pb.size(); ++j)
                    if (ga[i] == gb[j] && pa[i] == pb[j])
                        return true;
        }
    }
    return false;
}

// Whether the text engine lost the break chances of a line: the line runs past its width though
// it holds a space, or it ends inside a word that fits the width. Some faces shape across the
// words (a contextual rule of Nazli that reaches from a shadda to a later mark) and leave the
// engine one cluster where there are many words.
bool lostBreaks(const QTextLine& line, const QString& text, qreal width, const QFont& font)
{
    // Positions count within text, the paragraph. inner drops the trailing spaces, which may hang
    // past the width without any break being lost.
    const int from = line.textStart();
    const int to = from + line.textLength();
    int inner = to;
    while (inner > from && text.at(inner - 1).isSpace())
        --inner;
    // For a width of 100, "ab cd" measuring 140 could have been broken at its space; a single word
    // of 140 could not, and is left alone.
    if (line.naturalTextWidth() > width + 0.5 && text.mid(from, inner - from).contains(QLatin1Char(' ')))
        return true;
    if (to >= text.size() || to <= from || text.at(to - 1).isSpace() || text.at(to).isSpace())
        return false;
    // a and b grow out to the whole word around the break, though not left of the line's start.
    // The word is measured in the base font alone.
    int a = to, b = to;
    while (a > from && !text.at(a - 1).isSpace())
        --a;
    while (b < text.size() && !text.at(b).isSpace())
        ++b;
    return QFontMetricsF(font).horizontalAdvance(text.mid(a, b - a)) <= width;
}

} // namespace

TextField::TextField(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
    Fonts::load();
    base.family = Fonts::FRANKLIN;
    // Without this flag exposedRect in paint() would be the whole bounding rectangle, and the
    // skipping of unexposed lines would gain nothing.
    setFlag(ItemUsesExtendedStyleOption);
}

TextField::~TextField()
{
    // The lines may have gained glyph runs since the layout was stored; this hands them on. A
    // dirty field has nothing to give: its inputs no longer match its lines.
    if (!dirty)
        keepLayout(false);
}

// Called before a change: the box may follow the text, and the scene must learn the old box
// while it is still the one laid out. Once dirty, the old box is already known.
void TextField::changed()
{
    // Setters must call this before they assign: keepLayout() files the lines under the current
    // inputs, and prepareGeometryChange() needs the current box. Called afterwards, old lines
    // would be stored as the layout of the new text. Further setters before the next layout find
    // dirty set and skip both.
    if (!dirty) {
        keepLayout(false);
        prepareGeometryChange();
    }
    dirty = true;
    update();
}

// ---- kept layouts

namespace {
// Texts shorter than this lay out fast enough; a few of the longer ones are kept.
constexpr int KEEP_FROM = 200;
constexpr size_t KEPT = 6;

// The kept layouts, the one used last first. They hold fonts: they go when the application
// object goes (its first clean-up step, while the GUI still stands).
template <typename K>
std::list<K>& keptLayouts()
{
    static std::list<K> kept;
    static bool freeAtQuit = false;
    // One registration per application object: the routine empties the list and drops the flag, so
    // a later application object in the same process registers again.
    if (!freeAtQuit && QCoreApplication::instance()) {
        freeAtQuit = true;
        qAddPostRoutine([] {
            keptLayouts<K>().clear();
            freeAtQuit = false;
        });
    }
    return kept;
}
} // namespace

// The key of a kept layout, compared field by field and exactly. Whatever the layout or the glyph
// runs read must be in it, or a field would take lines made for other settings; colours are in
// because runs store them. The set height is absent since no line depends on it. inputs() fills it
// by position, so the order of the members matters.
struct TextField::Inputs {
    QString txt;
    Style base;
    Align aln;
    LineHeight lhMode;
    qreal lhValue, indStart, indEnd;
    QMarginsF margins;
    Qt::LayoutDirection dir;
    std::vector<Range> ranges;
    std::vector<ParaFormat> paraFormats;
    qreal setW;
    bool wrap;
    AutoSize autoSz;
    int faces; // the fonts registered when it was laid out
    bool operator==(const Inputs&) const = default;
};

struct TextField::Kept {
    Inputs in;
    std::vector<Segment> segs;
    std::vector<Para> paras;
    std::vector<Line> lines;
    qreal laidWidth, naturalWidth, contentHeight;
};

TextField::Inputs TextField::inputs() const
{
    return {txt, base, aln, lhMode, lhValue, indStart, indEnd, margins, dir, ranges, paraFormats, setW, wrap, autoSz,
            Fonts::registered()};
}

bool TextField::takeKept() const
{
    if (length() < KEEP_FROM)
        return false;
    auto& kept = keptLayouts<Kept>();
    const Inputs in = inputs();
    const auto it = std::find_if(kept.begin(), kept.end(), [&in](const Kept& k) { return k.in == in; });
    if (it == kept.end())
        return false;
    // The entry used last goes to the front, so the one keepLayout() drops has been unused for
    // longest. Copied paragraphs share their QTextLayout objects with the entry; that holds
    // because a new layout makes new objects and does not alter old ones.
    kept.splice(kept.begin(), kept, it);
    segs = it->segs;
    paras = it->paras;
    lines = it->lines;
    laidWidth = it->laidWidth;
    naturalWidth = it->naturalWidth;
    contentHeight = it->contentHeight;
    // Set so that glyph runs worked out by this field later are written back by keepLayout(false).
    keepable = true;
    return true;
}

// Stores the current lines, or refreshes the entry that has the same inputs. With afterLayout it
// first decides by length whether this layout is worth keeping; without, it goes by that earlier
// decision, since the call comes before a change or from the destructor.
void TextField::keepLayout(bool afterLayout) const
{
    if (afterLayout)
        keepable = length() >= KEEP_FROM;
    if (!keepable)
        return;
    auto& kept = keptLayouts<Kept>();
    Inputs in = inputs();
    auto it = std::find_if(kept.begin(), kept.end(), [&in](const Kept& k) { return k.in == in; });
    if (it == kept.end()) {
        // in is moved from here and must not be read below; the empty entry is filled after the
        // branch.
        kept.push_front({std::move(in), {}, {}, {}, 0, 0, 0});
        it = kept.begin();
        if (kept.size() > KEPT)
            kept.pop_back();
    } else {
        kept.splice(kept.begin(), kept, it);
    }
    // What the lines have worked out since (justification, glyph runs) goes with them.
    it->segs = segs;
    it->paras = paras;
    it->lines = lines;
    it->laidWidth = laidWidth;
    it->naturalWidth = naturalWidth;
    it->contentHeight = contentHeight;
}

void TextField::setParagraphFormats(const std::vector<ParaFormat>& formats)
{
    if (formats == paraFormats)
        return;
    changed();
    paraFormats = formats;
}

const TextField::ParaFormat* TextField::paraFormatOf(int para) const
{
    // Null when no format was given for that paragraph; formats are matched to paragraphs by
    // number.
    return para >= 0 && size_t(para) < paraFormats.size() ? &paraFormats[size_t(para)] : nullptr;
}

// ---- box

void TextField::setWidth(qreal w)
{
    w = std::max<qreal>(0, w);
    if (same(w, setW))
        return;
    changed();
    setW = w;
}

qreal TextField::width() const
{
    if (autoSz == AutoSize::None || wrap)
        return setW;
    ensureLayout();
    return laidWidth + margins.left() + margins.right();
}

void TextField::setHeight(qreal h)
{
    h = std::max<qreal>(0, h);
    if (same(h, setH))
        return;
    changed();
    setH = h;
}

qreal TextField::height() const
{
    if (autoSz == AutoSize::None)
        return setH;
    ensureLayout();
    return contentHeight + margins.top() + margins.bottom();
}

void TextField::setSize(qreal w, qreal h)
{
    setWidth(w);
    setHeight(h);
}

void TextField::setWordWrap(bool on)
{
    if (on == wrap)
        return;
    changed();
    wrap = on;
}

void TextField::setAutoSize(AutoSize a)
{
    if (a == autoSz)
        return;
    changed();
    autoSz = a;
}

qreal TextField::boxLeft() const
{
    if (autoSz == AutoSize::None || autoSz == AutoSize::Left || wrap)
        return 0;
    // With a set width of 100 and text 60 wide, Right starts the box at 40 and the remaining mode
    // at 20. Text 140 wide gives -40 and -20: the box grows out of the set width, so extra may be
    // negative.
    const qreal extra = setW - width();
    return autoSz == AutoSize::Right ? extra : extra / 2;
}

QRectF TextField::box() const
{
    return QRectF(boxLeft(), 0, width(), height());
}

QPointF TextField::contentOrigin() const
{
    return QPointF(boxLeft() + margins.left(), margins.top());
}

qreal TextField::textWidth() const
{
    ensureLayout();
    return naturalWidth + margins.left() + margins.right();
}

qreal TextField::textHeight() const
{
    ensureLayout();
    return contentHeight + margins.top() + margins.bottom();
}

// ---- text

void TextField::setText(const QString& text)
{
    // No test for equal text: setting the same text still has to drop the ranges and the
    // selection.
    changed();
    txt = text;
    ranges.clear();
    clearSelection();
}

void TextField::appendText(const QString& more)
{
    if (more.isEmpty())
        return;
    changed();
    // Ranges were clipped to the old length, so the new text has the base style.
    txt += more;
}

void TextField::clear()
{
    setText(QString());
}

// ---- base format

void TextField::setFamily(const QString& family)
{
    if (family == base.family)
        return;
    changed();
    base.family = family;
}

void TextField::setFontSize(qreal size)
{
    if (same(size, base.size))
        return;
    changed();
    base.size = size;
}

void TextField::setBold(bool on)
{
    if (on == base.bold)
        return;
    changed();
    base.bold = on;
}

void TextField::setBaselineShift(qreal shift)
{
    if (same(shift, base.shift))
        return;
    changed();
    base.shift = shift;
}

void TextField::setColour(const QColor& colour)
{
    if (colour == base.colour)
        return;
    changed();
    base.colour = colour;
}

void TextField::setAlign(Align a)
{
    if (a == aln)
        return;
    changed();
    aln = a;
}

void TextField::setLineHeight(qreal units)
{
    // Zero or less means the font's own height, and its value is stored as 0, so going from 0 to
    // -3 is no change.
    const LineHeight mode = units > 0 ? LineHeight::Fixed : LineHeight::Natural;
    const qreal value = units > 0 ? units : 0;
    if (mode == lhMode && same(value, lhValue))
        return;
    changed();
    lhMode = mode;
    lhValue = value;
}

void TextField::setLineHeightPercent(qreal percent)
{
    const LineHeight mode = percent > 0 ? LineHeight::Percent : LineHeight::Natural;
    const qreal value = percent > 0 ? percent : 0;
    if (mode == lhMode && same(value, lhValue))
        return;
    changed();
    lhMode = mode;
    lhValue = value;
}

void TextField::setIndents(qreal start, qreal end)
{
    if (same(start, indStart) && same(end, indEnd))
        return;
    changed();
    indStart = start;
    indEnd = end;
}

void TextField::setInnerMargins(qreal left, qreal top, qreal right, qreal bottom)
{
    const QMarginsF m(left, top, right, bottom);
    if (m == margins)
        return;
    changed();
    margins = m;
}

void TextField::setDirection(Qt::LayoutDirection d)
{
    // LayoutDirectionAuto also becomes left to right: the rest of the code tests for RightToLeft
    // only.
    d = d == Qt::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    if (d == dir)
        return;
    changed();
    dir = d;
}

QFont TextField::font() const
{
    return fontOf(base);
}

QFont TextField::fontOf(const Style& s)
{
    QFont f = Fonts::font(s.family, s.size, s.bold);
    f.setBold(s.bold);
    return f;
}

// Colour is absent: it does not move glyphs, and layoutParagraphs() relies on that to shape across
// a change of colour.
bool TextField::sameShaping(const Style& a, const Style& b)
{
    return a.family == b.family && same(a.size, b.size) && a.bold == b.bold && same(a.shift, b.shift);
}

// ---- range formats

namespace {

template <typename S>
void apply(const TextField::Format& f, S& s)
{
    if (f.colour)
        s.colour = *f.colour;
    if (f.size)
        s.size = *f.size;
    if (f.family)
        s.family = *f.family;
    if (f.bold)
        s.bold = *f.bold;
    if (f.shift)
        s.shift = *f.shift;
}

} // namespace

void TextField::setFormat(int start, int end, const Format& format)
{
    // Clipped to the text: -2 to 50 over 10 characters becomes 0 to 10. Later ranges win where
    // they overlap, attribute by attribute, because styleAt() and buildSegments() apply them in
    // this order.
    const int s = std::max(start, 0);
    const int e = std::min(end, length());
    if (s >= e || format.isEmpty())
        return;
    changed();
    ranges.push_back({s, e, format});
}

void TextField::clearFormats()
{
    if (ranges.empty())
        return;
    changed();
    ranges.clear();
}

TextField::Style TextField::styleAt(int index) const
{
    Style s = base;
    for (const Range& r : ranges) {
        if (r.start <= index && index < r.end)
            apply(r.format, s);
    }
    return s;
}

TextField::Format TextField::formatAt(int index) const
{
    if (index < 0 || index >= length())
        return {};
    const Style s = styleAt(index);
    Format f;
    f.colour = s.colour;
    f.size = s.size;
    f.family = s.family;
    f.bold = s.bold;
    f.shift = s.shift;
    return f;
}

QFont TextField::fontAt(int index) const
{
    if (index < 0 || index >= length())
        return fontOf(base);
    return fontOf(styleAt(index));
}

// ---- layout

void TextField::ensureLayout() const
{
    if (!dirty)
        return;
    dirty = false;
    spaceGlyphs.clear();
    if (takeKept())
        return;
    buildSegments();
    // A width of 200 with margins of 10 leaves 180; margins wider than the field leave 0 and not a
    // negative width.
    const qreal contentW = std::max<qreal>(0, setW - margins.left() - margins.right());
    if (!wrap && autoSz != AutoSize::None) {
        // The width follows the text: measure the lines unbounded, then lay them out again in
        // the width they need so that alignment works inside it.
        layoutParagraphs(WIDE);
        // naturalWidth includes the indents, which the second pass takes off again, so the widest
        // line fits exactly. This pass also sets laidWidth, which width() reports.
        layoutParagraphs(naturalWidth);
    } else {
        layoutParagraphs(contentW);
    }
    placeLines();
    keepLayout(true);
}

// Cuts the text at every range edge. Ten characters with bold on 2-6 and red on 4-8 give cuts 0,
// 2, 4, 6, 8, 10 and five segments: plain, bold, bold red, red, plain. Segments are in order, not
// empty, and cover the text without gaps, which segmentAt() and the loops over segs rely on.
void TextField::buildSegments() const
{
    segs.clear();
    const int n = length();
    if (n == 0)
        return;
    std::vector<int> cuts{0, n};
    for (const Range& r : ranges) {
        cuts.push_back(std::clamp(r.start, 0, n));
        cuts.push_back(std::clamp(r.end, 0, n));
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const int a = cuts[i];
        const int b = cuts[i + 1];
        Style s = base;
        for (const Range& r : ranges) {
            // Each range edge is a cut, so a range covers a segment wholly or not at all.
            if (r.start <= a && b <= r.end)
                apply(r.format, s);
        }
        // Neighbours that come out alike are joined, so two touching ranges of one format do not
        // make a shaping boundary.
        if (!segs.empty() && segs.back().style == s)
            segs.back().end = b;
        else
            segs.push_back({a, b, s});
    }
}

const TextField::Segment* TextField::segmentAt(int index) const
{
    // The first segment that ends after index is the only one that can hold it. Null comes back
    // for a negative index, for one past the text, and when there is no text.
    auto it = std::upper_bound(segs.begin(), segs.end(), index, [](int i, const Segment& s) { return i < s.end; });
    if (it == segs.end() || index < it->start)
        return nullptr;
    return &*it;
}

qreal TextField::maxSizeIn(int start, int end) const
{
    // An empty line still looks at one character, the newline it stands on. An empty last line
    // finds no segment and takes the base size. Sizes are rounded and at least 1, so 12.4 counts
    // as 12.
    end = std::max(end, start + 1);
    qreal size = 0;
    auto it = std::upper_bound(segs.begin(), segs.end(), start, [](int i, const Segment& s) { return i < s.end; });
    for (; it != segs.end() && it->start < end; ++it)
        size = std::max<qreal>(size, std::max(1, qRound(it->style.size)));
    return size > 0 ? size : std::max(1, qRound(base.size));
}

// Fills paras and lines for one width; vertical places come later from placeLines(). naturalWidth
// ends up as the widest line, as broken at this width, plus the indents.
void TextField::layoutParagraphs(qreal contentW) const
{
    paras.clear();
    lines.clear();
    laidWidth = contentW;
    naturalWidth = 0;
    if (txt.isEmpty())
        return;

    const QFont baseFont = fontOf(base);
    const bool rtl = dir == Qt::RightToLeft;
    // Justified lines are laid out flush with their start and widened afterwards: the text
    // engine's own justification spreads Arabic letters apart.
    const bool justify = wrap && aln == Align::Justify;
    QTextOption option;
    option.setTextDirection(dir);
    option.setAlignment(aln == Align::Right    ? Qt::AlignRight
                        : aln == Align::Center ? Qt::AlignHCenter
                        : aln == Align::Left   ? Qt::AlignLeft
                        : rtl                  ? Qt::AlignRight
                                               : Qt::AlignLeft);
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    // With 180 of content and indents of 10 and 5 a line gets 165. The start indent lies on the
    // right in right-to-left text, so the left edge is then indEnd; the floor of 1 keeps the width
    // positive.
    const qreal lineW = std::max<qreal>(contentW - indStart - indEnd, 1);
    const qreal lineX = rtl ? indEnd : indStart;

    int start = 0;
    const int n = length();
    // One turn per paragraph; a text ending in a newline gets a last, empty one. The newline is in
    // no paragraph's text: other methods know it by a local index equal to p.length.
    while (true) {
        const int nl = int(txt.indexOf(QLatin1Char('\n'), start));
        const int end = nl < 0 ? n : nl;
        Para p;
        p.start = start;
        p.length = end - start;
        p.firstLine = int(lines.size());
        const QString ptext = txt.mid(start, end - start);
        p.layout = std::make_shared<QTextLayout>(ptext, baseFont);
        p.layout->setCacheEnabled(true);
        p.layout->setTextOption(option);

        // Only what changes the shaping (family, size, weight, baseline shift) goes to the layout,
        // one range for each stretch that shares it: a range boundary is a shaping boundary, and
        // one inside a word would break the joining of its Arabic letters. A colour that changes
        // where the font does not is drawn from the glyph runs, which take each range's colour.
        QList<QTextLayout::FormatRange> formats;
        const Style* last = nullptr; // the style of the last range
        auto it = std::upper_bound(segs.begin(), segs.end(), start, [](int i, const Segment& s) { return i < s.end; });
        for (; it != segs.end() && it->start < end; ++it) {
            // Base shaping needs no range, as the layout has the base font already. last is reset
            // so that the next range cannot be joined to one before this stretch.
            if (sameShaping(it->style, base)) {
                p.recoloured = p.recoloured || it->style.colour != base.colour;
                last = nullptr;
                continue;
            }
            const int a = std::max(it->start, start) - start;
            const int b = std::min(it->end, end) - start;
            // Bold red on 0-3 and bold blue on 3-7 become one range 0-7, which carries the red;
            // recoloured then makes paint() draw from the glyph runs, where the blue is right.
            if (last && sameShaping(it->style, *last) && formats.back().start + formats.back().length == a) {
                p.recoloured = p.recoloured || it->style.colour != last->colour;
                formats.back().length = b - formats.back().start;
                continue;
            }
            last = &it->style;
            QTextLayout::FormatRange fr;
            fr.start = a;
            fr.length = b - a;
            const QFont f = fontOf(it->style);
            fr.format.setFont(f);
            fr.format.setForeground(it->style.colour);
            // The base shift moves the whole drawing; a range's own shift moves its glyphs
            // further, in percent of its font's height.
            if (!same(it->style.shift, base.shift)) {
                // The offset is in percent: a shift 5 above the base shift in a font 20 high gives
                // 25.
                const qreal h = QFontMetricsF(f).height();
                if (h > 0)
                    fr.format.setBaselineOffset((it->style.shift - base.shift) * 100 / h);
            }
            formats << fr;
        }
        p.layout->setFormats(formats);

        bool isolated = false;
        const qreal widestBefore = naturalWidth;
        p.layout->beginLayout();
        while (true) {
            QTextLine line = p.layout->createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(lineW);
            // The retry happens once per paragraph; without isolated, a line that still looks
            // wrong after it could restart the loop for ever.
            if (wrap && !isolated && lostBreaks(line, ptext, lineW, baseFont)) {
                // Again, each space shaped on its own, so that no shaping reaches across words.
                p.layout->endLayout();
                // What the abandoned attempt added is taken back, or its lines would be counted
                // twice and its widths would linger.
                lines.erase(lines.begin() + p.firstLine, lines.end());
                naturalWidth = widestBefore;
                isolated = true;
                QList<QTextLayout::FormatRange> apart = formats;
                for (int k = 0; k < ptext.size(); ++k)
                    if (ptext.at(k).isSpace()) {
                        QTextLayout::FormatRange fr;
                        fr.start = k;
                        fr.length = 1;
                        // The property draws nothing; it only makes the space's format differ from
                        // its neighbours', which is a shaping boundary.
                        fr.format.setProperty(QTextFormat::UserProperty, true);
                        apart << fr;
                    }
                p.layout->setFormats(apart);
                p.layout->beginLayout();
                continue;
            }
            line.setPosition(QPointF(lineX, 0));
            const qreal natural = line.naturalTextWidth();
            naturalWidth = std::max(naturalWidth, natural + indStart + indEnd);
            Line ln;
            ln.para = int(paras.size());
            ln.index = line.lineNumber();
            const int from = line.textStart();
            const int to = from + line.textLength();
            ln.innerEnd = to;
            while (ln.innerEnd > from && ptext.at(ln.innerEnd - 1).isSpace())
                --ln.innerEnd;
            // The paragraph's last line is left as it is. A line of 270 in 300 with 6 spaces gets
            // extra = 5 for each; trailing spaces are outside innerEnd and take no share. A line
            // without stretching spaces keeps its extra, which the drawing code reads as not
            // widened.
            if (justify && to < p.length && natural < lineW) {
                const auto spaces = std::count_if(ptext.begin() + from, ptext.begin() + ln.innerEnd, stretches);
                if (spaces > 0) {
                    ln.extra = (lineW - natural) / qreal(spaces);
                    p.justified = true;
                }
            }
            lines.push_back(std::move(ln));
        }
        p.layout->endLayout();
        p.lineCount = int(lines.size()) - p.firstLine;
        paras.push_back(std::move(p));
        if (nl < 0)
            break;
        start = nl + 1;
    }
}

// Gives each line its baseline and its band from top to bottom. The first baseline is the ascent;
// each later one is a step further, chosen from the line-height mode and then overruled by a
// paragraph format. The bands touch, each bottom being the next top, and charIndexAtPoint()
// searches on that.
void TextField::placeLines() const
{
    contentHeight = 0;
    qreal baseline = 0;
    qreal prevDescent = 0;
    const qreal baseSize = std::max(1, qRound(base.size));
    qreal prevSize = 0;
    std::vector<QRectF> prevInk;
    std::vector<qreal> sizes(lines.size());
    // The sizes come first, because whether line k needs its ink depends on line k + 1 too.
    for (size_t k = 0; k < lines.size(); ++k) {
        const Para& p = paras[lines[k].para];
        const QTextLine line = p.layout->lineAt(lines[k].index);
        const int from = p.start + line.textStart();
        sizes[k] = maxSizeIn(from, from + line.textLength());
    }
    auto largerAt = [&](size_t k) { return k < sizes.size() && sizes[k] > baseSize; };
    for (size_t k = 0; k < lines.size(); ++k) {
        Line& ln = lines[k];
        const Para& p = paras[ln.para];
        QTextLine line = p.layout->lineAt(ln.index);
        const qreal ascent = line.ascent();
        const qreal descent = line.descent();
        const qreal size = sizes[k];
        // Lines next to a larger font than the base are placed by their glyphs too: the ink
        // of a line is wanted where it or a neighbour holds a larger font.
        const bool fixed = lhMode == LineHeight::Fixed;
        const bool larger = fixed && (size > baseSize || prevSize > baseSize);
        std::vector<QRectF> ink;
        if (fixed && ((k > 0 && largerAt(k - 1)) || largerAt(k) || largerAt(k + 1)))
            ink = inkOf(int(k));
        if (k == 0) {
            baseline = ascent;
            ln.top = 0;
        } else {
            qreal step = prevDescent + ascent;
            if (lhMode == LineHeight::Fixed) {
                step = lhValue;
                if (larger) {
                    // A height of 20 with base size 18 grows to 40 for a line of size 36; a
                    // smaller font does not go below 20. Ink boxes are relative to their own
                    // baselines: ink reaching 6 below the upper one and 25 above the lower one
                    // needs at least 6 + 25 + 1 = 32.
                    step = std::max(lhValue, lhValue * size / baseSize);
                    // Clear every glyph of the line above that shares some of the width.
                    for (const QRectF& up : prevInk)
                        for (const QRectF& down : ink)
                            if (up.left() < down.right() && down.left() < up.right())
                                step = std::max(step, up.bottom() - down.top() + 1);
                }
            } else if (lhMode == LineHeight::Percent) {
                step = lhValue / 100 * size;
            }
            if (const ParaFormat* pf = paraFormatOf(ln.para)) {
                // A paragraph's own percentage replaces the step of whatever mode is set, ink
                // clearance included: 150 with size 20 gives 30. Space before is added on the
                // paragraph's first line only, and the first line of the whole text does not come
                // here.
                if (pf->lineHeightPercent > 0)
                    step = pf->lineHeightPercent / 100 * size;
                if (ln.index == 0)
                    step += pf->spaceBefore;
            }
            const qreal previous = baseline;
            baseline += step;
            // The band between two baselines is shared out in the ratio of the descent above
            // to the ascent below: with the font's own line height that is the lines' boxes.
            const qreal share = prevDescent + ascent > 0 ? prevDescent / (prevDescent + ascent) : 0.5;
            // Descent 4 above and ascent 16 below share a step of 30 as 1 to 4: the boundary lies
            // 6 under the upper baseline.
            const qreal boundary = previous + step * share;
            lines[k - 1].bottom = boundary;
            ln.top = boundary;
        }
        ln.baseline = baseline;
        line.setPosition(QPointF(line.position().x(), baseline - ascent));
        prevDescent = descent;
        prevSize = size;
        prevInk = std::move(ink);
    }
    if (!lines.empty()) {
        lines.back().bottom = baseline + prevDescent;
        contentHeight = lines.back().bottom;
    }
}

// Boxes of the line's glyphs that have ink, with y measured from the baseline and x after
// widening. Glyphs with an empty box, such as spaces, are left out.
std::vector<QRectF> TextField::inkOf(int lineIndex) const
{
    std::vector<QRectF> boxes;
    prepareRuns(lineIndex);
    for (const Run& r : lines[lineIndex].runs) {
        const QRawFont font = r.glyphs.rawFont();
        const QList<quint32> glyphs = r.glyphs.glyphIndexes();
        const QList<QPointF> pos = r.glyphs.positions();
        for (qsizetype g = 0; g < glyphs.size() && g < pos.size(); ++g) {
            const QRectF b = font.boundingRect(glyphs[g]);
            if (!b.isEmpty())
                boxes.push_back(b.translated(pos[g]));
        }
    }
    return boxes;
}

int TextField::paraOf(int index) const
{
    auto it = std::upper_bound(paras.begin(), paras.end(), index, [](int i, const Para& p) { return i < p.start; });
    return it == paras.begin() ? -1 : int(it - paras.begin()) - 1;
}

int TextField::lineOfPara(int para, int local) const
{
    const Para& p = paras[para];
    if (p.lineCount == 0)
        return -1;
    const QTextLine line = p.layout->lineForTextPosition(local);
    if (!line.isValid())
        return p.firstLine + p.lineCount - 1;
    return p.firstLine + std::clamp(line.lineNumber(), 0, p.lineCount - 1);
}

// ---- measurement

QRectF TextField::naturalBox(int lineIndex, int local) const
{
    const Line& ln = lines[lineIndex];
    const Para& p = paras[ln.para];
    QTextLayout* layout = p.layout.get();
    const QTextLine line = layout->lineAt(ln.index);
    // An index inside a grapheme is moved back to its start, so each of its characters answers
    // with the same box.
    int cs = local;
    if (!layout->isValidCursorPosition(cs))
        cs = layout->previousCursorPosition(cs);
    const int ce = std::max(layout->nextCursorPosition(cs), cs + 1);
    int a = cs;
    int b = cs;
    // cursorToX() may change the position it is given, hence one copy for each edge. In
    // right-to-left text the trailing edge is the smaller x, which is why the box below uses min
    // and abs.
    qreal x1 = line.cursorToX(&a, QTextLine::Leading);
    qreal x2 = line.cursorToX(&b, QTextLine::Trailing);
    if (same(x1, x2)) {
        // The first character of a run in the other direction gets both edges on the run
        // before it; its glyphs say where it is.
        qreal lo = 0;
        qreal hi = 0;
        bool found = false;
        const QList<QGlyphRun> runs = line.glyphRuns(cs, ce - cs);
        for (const QGlyphRun& run : runs) {
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> pos = run.positions();
            const QList<QPointF> adv = run.rawFont().advancesForGlyphIndexes(glyphs);
            for (qsizetype g = 0; g < glyphs.size() && g < pos.size() && g < adv.size(); ++g) {
                const qreal l = pos[g].x();
                const qreal r = l + adv[g].x();
                lo = found ? std::min(lo, l) : l;
                hi = found ? std::max(hi, r) : r;
                found = true;
            }
        }
        if (found && hi > lo) {
            x1 = lo;
            x2 = hi;
        }
    }
    const qreal top = ln.baseline - line.ascent();
    return QRectF(std::min(x1, x2), top, std::abs(x2 - x1), line.ascent() + line.descent());
}

void TextField::prepareSpaces(int lineIndex) const
{
    Line& ln = lines[lineIndex];
    if (ln.spacesReady)
        return;
    ln.spacesReady = true;
    const Para& p = paras[ln.para];
    const int from = p.layout->lineAt(ln.index).textStart();
    for (int k = from; k < ln.innerEnd; ++k) {
        const QChar c = txt.at(p.start + k);
        if (!stretches(c))
            continue;
        // naturalBox() and not clusterBox(): the middles are wanted as laid out, and clusterBox()
        // itself needs this list.
        ln.spaceMids.push_back(naturalBox(lineIndex, k).center().x());
        if (!ln.spaceChars.contains(c))
            ln.spaceChars += c;
    }
    // justifyShift() searches by halves and needs order by x, which differs from text order in
    // right-to-left lines.
    std::sort(ln.spaceMids.begin(), ln.spaceMids.end());
}

// How far a justified line moves what lies at x as laid out: one widening for every space on
// the side the line starts from (a space does not count itself).
qreal TextField::justifyShift(const Line& ln, qreal x) const
{
    constexpr qreal SELF = 0.25; // spaces lie further apart than this
    // Middles at 50 and 100 with extra 5: left to right, x = 75 moves by 5, and the space at 100
    // also by 5, not counting itself. Right to left the line stays fixed at its right end, so x =
    // 20 has two spaces on its right and moves by -10.
    if (dir == Qt::RightToLeft) {
        const auto right = ln.spaceMids.end() - std::upper_bound(ln.spaceMids.begin(), ln.spaceMids.end(), x + SELF);
        return -ln.extra * qreal(right);
    }
    const auto left = std::lower_bound(ln.spaceMids.begin(), ln.spaceMids.end(), x - SELF) - ln.spaceMids.begin();
    return ln.extra * qreal(left);
}

QRectF TextField::clusterBox(int lineIndex, int local) const
{
    QRectF r = naturalBox(lineIndex, local);
    const Line& ln = lines[lineIndex];
    if (ln.extra <= 0)
        return r;
    prepareSpaces(lineIndex);
    const Para& p = paras[ln.para];
    r.translate(justifyShift(ln, r.center().x()), 0);
    if (local < ln.innerEnd && stretches(txt.at(p.start + local))) {
        // The space itself takes the width it was given.
        if (dir == Qt::RightToLeft)
            r.setLeft(r.left() - ln.extra);
        else
            r.setRight(r.right() + ln.extra);
    }
    return r;
}

// Moves the glyphs of one run to where widening puts them. The run must come straight from the
// layout: doing this twice would widen twice. Glyphs move in groups, a space with its marks or all
// glyphs up to the next space, so a word keeps its inner distances.
void TextField::justify(int lineIndex, QGlyphRun& run) const
{
    const Line& ln = lines[lineIndex];
    if (ln.extra <= 0)
        return;
    prepareSpaces(lineIndex);
    // A run's glyphs stand in the order of their characters: the glyphs between two spaces
    // are a word's, or a piece of one, and lie between those spaces, so the middle of them
    // tells how many spaces lie before. A space moves with the marks that follow it.
    const QList<quint32> glyphs = run.glyphIndexes();
    QList<QPointF> pos = run.positions();
    const QRawFont font = run.rawFont();
    const QList<QPointF> adv = font.advancesForGlyphIndexes(glyphs);
    // The glyphs of the spaces are looked up once per font and set of spaces, then found here
    // again.
    auto known = std::find_if(spaceGlyphs.begin(), spaceGlyphs.end(),
                              [&](const SpaceGlyphs& k) { return k.font == font && k.spaces == ln.spaceChars; });
    if (known == spaceGlyphs.end())
        known = spaceGlyphs.insert(spaceGlyphs.end(), {font, ln.spaceChars, font.glyphIndexesForString(ln.spaceChars)});
    const QList<quint32> spaces = known->glyphs;
    const qsizetype n = std::min({glyphs.size(), pos.size(), adv.size()});
    auto isSpace = [&](qsizetype g) { return spaces.contains(glyphs[g]); };
    for (qsizetype a = 0; a < n;) {
        qsizetype b = a + 1;
        qreal mid = 0;
        if (isSpace(a)) {
            while (b < n && !isSpace(b) && adv[b].x() <= 0)
                ++b;
            mid = pos[a].x() + adv[a].x() / 2;
        } else {
            while (b < n && !isSpace(b))
                ++b;
            qreal lo = pos[a].x(), hi = pos[a].x();
            for (qsizetype g = a; g < b; ++g) {
                lo = std::min(lo, pos[g].x());
                hi = std::max(hi, pos[g].x() + std::max<qreal>(0, adv[g].x()));
            }
            mid = (lo + hi) / 2;
        }
        const qreal shift = justifyShift(ln, mid);
        for (qsizetype g = a; g < b; ++g)
            pos[g].rx() += shift;
        a = b;
    }
    run.setPositions(pos);
}

QList<QGlyphRun> TextField::naturalGlyphs(int lineIndex, int from, int to) const
{
    const Line& ln = lines[lineIndex];
    const QTextLine line = paras[ln.para].layout->lineAt(ln.index);
    // Taking the baseline out makes stored runs independent of where the line stands; inkOf() has
    // them built before placeLines() has moved the line.
    const qreal baseline = line.position().y() + line.ascent();
    QList<QGlyphRun> runs = line.glyphRuns(from, to - from);
    for (QGlyphRun& run : runs) {
        QList<QPointF> pos = run.positions();
        for (QPointF& at : pos)
            at.ry() -= baseline;
        run.setPositions(pos);
    }
    return runs;
}

namespace {

// Each glyph of the runs that the other runs do not draw.
QList<QGlyphRun> without(const QList<QGlyphRun>& runs, const QList<QGlyphRun>& drawn)
{
    QList<QGlyphRun> out;
    // Tests glyph by glyph and rebuilds each run from what is left; copying the run keeps its font
    // and flags. Runs with nothing left are dropped.
    for (QGlyphRun run : runs) {
        QList<quint32> glyphs;
        QList<QPointF> at;
        const QList<quint32> g0 = run.glyphIndexes();
        const QList<QPointF> p0 = run.positions();
        for (qsizetype g = 0; g < g0.size() && g < p0.size(); ++g) {
            QGlyphRun one = run;
            one.setGlyphIndexes({g0[g]});
            one.setPositions({p0[g]});
            if (!shareAGlyph({one}, drawn)) {
                glyphs << g0[g];
                at << p0[g];
            }
        }
        if (glyphs.isEmpty())
            continue;
        run.setGlyphIndexes(glyphs);
        run.setPositions(at);
        out << run;
    }
    return out;
}

} // namespace

// Tells whether the text may be cut before at. It must be a cursor position, and the characters on
// either side must not be drawn by a common glyph; a cut elsewhere would draw that glyph twice.
// The start and the end of the paragraph count as boundaries.
bool TextField::clusterBoundary(int lineIndex, int at) const
{
    const Line& ln = lines[lineIndex];
    QTextLayout* layout = paras[ln.para].layout.get();
    if (!layout->isValidCursorPosition(at))
        return false;
    // Two characters drawn by one glyph (a ligature, or a mark set on another letter) are one
    // cluster.
    const QTextLine line = layout->lineAt(ln.index);
    const int before = layout->previousCursorPosition(at);
    const int after = layout->nextCursorPosition(at);
    if (before >= at || after <= at)
        return true;
    return !shareAGlyph(line.glyphRuns(before, at - before), line.glyphRuns(at, after - at));
}

int TextField::clusterStart(int lineIndex, int at, int from) const
{
    QTextLayout* layout = paras[lines[lineIndex].para].layout.get();
    // The minimum with at - 1 makes each turn go back at least one character, so the loop ends
    // even if previousCursorPosition() stays put.
    while (at > from && !clusterBoundary(lineIndex, at))
        at = std::max(from, std::min(at - 1, layout->previousCursorPosition(at)));
    return at;
}

int TextField::clusterEnd(int lineIndex, int at, int to) const
{
    QTextLayout* layout = paras[lines[lineIndex].para].layout.get();
    while (at < to && !clusterBoundary(lineIndex, at))
        at = std::min(to, std::max(at + 1, layout->nextCursorPosition(at)));
    return at;
}

// Stores glyphs already widened, so paint() and inkOf() must not call justify() on them. dy is the
// run's own offset from the baseline, downwards.
void TextField::addRun(int lineIndex, const QGlyphRun& glyphs, const QColor& colour, qreal dy) const
{
    if (glyphs.glyphIndexes().isEmpty())
        return;
    QGlyphRun run = glyphs;
    justify(lineIndex, run);
    Line& ln = lines[lineIndex];
    // Runs of one font and colour are drawn as one.
    if (!ln.runs.empty()) {
        Run& last = ln.runs.back();
        if (last.colour == colour && same(last.dy, dy) && last.glyphs.rawFont() == run.rawFont()
            && last.glyphs.flags() == run.flags()) {
            last.glyphs.setGlyphIndexes(last.glyphs.glyphIndexes() + run.glyphIndexes());
            last.glyphs.setPositions(last.glyphs.positions() + run.positions());
            return;
        }
    }
    ln.runs.push_back({run, colour, dy});
}

// Works out the coloured, widened runs of a line once, for paint(), glyphRuns() and inkOf().
// Trailing spaces are left out, as the loop stops at innerEnd.
void TextField::prepareRuns(int lineIndex) const
{
    Line& ln = lines[lineIndex];
    if (ln.runsReady)
        return;
    ln.runsReady = true;
    const Para& p = paras[ln.para];
    const int from = p.layout->lineAt(ln.index).textStart();
    auto colourAt = [&](int local) {
        const Segment* s = segmentAt(p.start + local);
        return s ? s->style.colour : base.colour;
    };
    auto dyAt = [&](int local) {
        const Segment* s = segmentAt(p.start + local);
        // A range shift of 3 over a base shift of 1 gives -2, two units up. The base part is added
        // by whoever places the run.
        return s ? -(s->style.shift - base.shift) : 0.0;
    };
    // Glyph runs carry neither colour nor a range's own shift: both come from the ranges. The
    // glyphs are those of the whole line's shaping, taken a range at a time, each range cut
    // at a cluster's edge so that no glyph is drawn twice.
    for (int a = from; a < ln.innerEnd;) {
        const Segment* seg = segmentAt(p.start + a);
        const int b = seg ? std::min(seg->end - p.start, ln.innerEnd) : ln.innerEnd;
        // Where the font changes, the shaping does too: no cluster reaches across.
        const Segment* next = b < ln.innerEnd ? segmentAt(p.start + b) : nullptr;
        if (b >= ln.innerEnd || !seg || !next || !sameShaping(seg->style, next->style) || clusterBoundary(lineIndex, b)) {
            for (const QGlyphRun& run : naturalGlyphs(lineIndex, a, b))
                addRun(lineIndex, run, colourAt(a), dyAt(a));
            a = b;
            continue;
        }
        // The range ends inside a cluster. Cut before it, and colour the cluster as its first
        // character; but where the cluster holds the space before the next range (a face that
        // sets a mark of this word on the last letter of the one before), the glyphs on
        // either side of that space take their own word's colour.
        const int cs = clusterStart(lineIndex, b, a);
        // If the range ends at 5 inside a cluster of 4 to 7, the characters before 4 are drawn
        // first, then 4 to 7 as a whole, and the loop goes on at 7. ce lies past b, so every turn
        // moves forward.
        const int ce = clusterEnd(lineIndex, b, ln.innerEnd);
        if (cs > a) {
            for (const QGlyphRun& run : naturalGlyphs(lineIndex, a, cs))
                addRun(lineIndex, run, colourAt(a), dyAt(a));
        }
        const QList<QGlyphRun> cluster = naturalGlyphs(lineIndex, cs, ce);
        const int space = txt.at(p.start + b).isSpace() ? b : txt.at(p.start + b - 1).isSpace() ? b - 1 : -1;
        qreal cut = 0;
        bool split = false;
        // A space that opens the cluster has nothing before it to colour apart.
        if (space > cs) {
            // The space's glyph: of the spaces in the cluster, the one of that place.
            int nth = 0;
            // nth counts the cluster's earlier spaces; xs lists the space glyphs in reading order,
            // hence reversed for right to left, so xs[nth] is the one wanted. When fewer are
            // found, split stays false and the whole cluster takes one colour.
            for (int i = cs; i < space; ++i)
                nth += txt.at(p.start + i).isSpace();
            QList<qreal> xs;
            for (const QGlyphRun& run : cluster) {
                const QList<quint32> sp = run.rawFont().glyphIndexesForString(QStringLiteral(" "));
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> pos = run.positions();
                for (qsizetype g = 0; g < glyphs.size() && g < pos.size(); ++g)
                    if (!sp.isEmpty() && glyphs[g] == sp.front())
                        xs << pos[g].x();
            }
            std::sort(xs.begin(), xs.end());
            if (dir == Qt::RightToLeft)
                std::reverse(xs.begin(), xs.end());
            if (nth < xs.size()) {
                cut = xs[nth];
                split = true;
            }
        }
        for (const QGlyphRun& run : cluster) {
            if (!split) {
                addRun(lineIndex, run, colourAt(cs), dyAt(cs));
                continue;
            }
            // Before the space in reading order: right of it from right to left.
            QGlyphRun before = run, after = run;
            QList<quint32> gb, ga;
            QList<QPointF> pb, pa;
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> pos = run.positions();
            for (qsizetype g = 0; g < glyphs.size() && g < pos.size(); ++g) {
                // Compared in unwidened x, as addRun() widens afterwards. The glyph at cut itself
                // goes to the second half.
                const bool first = dir == Qt::RightToLeft ? pos[g].x() > cut : pos[g].x() < cut;
                (first ? gb : ga) << glyphs[g];
                (first ? pb : pa) << pos[g];
            }
            before.setGlyphIndexes(gb);
            before.setPositions(pb);
            after.setGlyphIndexes(ga);
            after.setPositions(pa);
            addRun(lineIndex, before, colourAt(cs), dyAt(cs));
            addRun(lineIndex, after, colourAt(b), dyAt(b));
        }
        a = ce;
    }
}

QRectF TextField::charBoundaries(int index) const
{
    if (index < 0 || index >= length())
        return QRectF();
    ensureLayout();
    const int pi = paraOf(index);
    if (pi < 0)
        return QRectF();
    const Para& p = paras[pi];
    if (p.lineCount == 0)
        return QRectF();
    const int local = index - p.start;
    QRectF r;
    if (local >= p.length) {
        // The paragraph break: an empty box where the paragraph's last line ends.
        const Line& ln = lines[p.firstLine + p.lineCount - 1];
        const QTextLine line = p.layout->lineAt(ln.index);
        const qreal x = line.cursorToX(p.length);
        r = QRectF(x, ln.baseline - line.ascent(), 0, line.ascent() + line.descent());
    } else {
        r = clusterBox(lineOfPara(pi, local), local);
    }
    const Segment* s = segmentAt(index);
    // The character's full shift is used, not the difference from the base, since clusterBox()
    // knows no shift at all.
    const qreal shift = s ? s->style.shift : base.shift;
    return r.translated(contentOrigin() + QPointF(0, -shift));
}

int TextField::charIndexAtPoint(const QPointF& point) const
{
    ensureLayout();
    if (lines.empty())
        return -1;
    // Lines are found unshifted; glyphs show shifted by the base shift.
    const QPointF c = point - contentOrigin() + QPointF(0, base.shift);
    // Finds the first line whose bottom lies below the point; a point exactly on a boundary
    // belongs to the lower line.
    auto it = std::upper_bound(lines.begin(), lines.end(), c.y(), [](qreal y, const Line& l) { return y < l.bottom; });
    if (it == lines.end() || c.y() < it->top)
        return -1;
    const int k = int(it - lines.begin());
    const Para& p = paras[it->para];
    const QTextLine line = p.layout->lineAt(it->index);
    const int from = line.textStart();
    const int to = from + line.textLength();
    qreal left = 0;
    qreal right = 0;
    bool any = false;
    int nearest = -1;
    qreal nearestDist = 0;
    for (int pos = from; pos < to;) {
        const QRectF b = clusterBox(k, pos);
        // Clusters without width cannot be hit. For the others the nearest is remembered, for a
        // point in a gap between clusters inside the line.
        if (b.width() > 0) {
            if (c.x() >= b.left() && c.x() < b.right())
                return p.start + pos;
            left = any ? std::min(left, b.left()) : b.left();
            right = any ? std::max(right, b.right()) : b.right();
            any = true;
            const qreal d = c.x() < b.left() ? b.left() - c.x() : c.x() - b.right();
            if (nearest < 0 || d < nearestDist) {
                nearest = pos;
                nearestDist = d;
            }
        }
        const int next = p.layout->nextCursorPosition(pos);
        pos = next > pos ? next : pos + 1;
    }
    if (!any || c.x() < left || c.x() >= right)
        return -1;
    return p.start + nearest;
}

int TextField::lineCount() const
{
    ensureLayout();
    return int(lines.size());
}

int TextField::lineIndexOfChar(int index) const
{
    if (index < 0 || index >= length())
        return -1;
    ensureLayout();
    const int pi = paraOf(index);
    if (pi < 0)
        return -1;
    const Para& p = paras[pi];
    const int local = index - p.start;
    if (local >= p.length)
        return p.lineCount > 0 ? p.firstLine + p.lineCount - 1 : -1;
    return lineOfPara(pi, local);
}

QRectF TextField::lineRect(int lineIndex) const
{
    ensureLayout();
    if (lineIndex < 0 || lineIndex >= int(lines.size()))
        return QRectF();
    const Line& ln = lines[lineIndex];
    const Para& p = paras[ln.para];
    const QTextLine line = p.layout->lineAt(ln.index);
    const int from = line.textStart();
    qreal left = 0;
    qreal right = 0;
    bool any = false;
    // Trailing spaces lie past innerEnd and do not widen the rectangle. Its height is the line's
    // band, not the height of its glyphs.
    for (int pos = from; pos < ln.innerEnd;) {
        const QRectF b = clusterBox(lineIndex, pos);
        left = any ? std::min(left, b.left()) : b.left();
        right = any ? std::max(right, b.right()) : b.right();
        any = true;
        const int next = p.layout->nextCursorPosition(pos);
        pos = next > pos ? next : pos + 1;
    }
    if (!any) // an empty line: where it starts
        left = right = line.cursorToX(from);
    return QRectF(left, ln.top, right - left, ln.bottom - ln.top).translated(contentOrigin() + QPointF(0, -base.shift));
}

QList<QGlyphRun> TextField::glyphRuns(int lineIndex) const
{
    ensureLayout();
    QList<QGlyphRun> runs;
    if (lineIndex < 0 || lineIndex >= int(lines.size()))
        return runs;
    prepareRuns(lineIndex);
    const QPointF origin = contentOrigin() + QPointF(0, -base.shift);
    const Line& ln = lines[lineIndex];
    // Works on copies, so the stored runs stay relative to the baseline. The shifts add up: a base
    // of 1 and a range of 3 give -1 and -2, three units up in all.
    for (const Run& r : ln.runs) {
        QGlyphRun run = r.glyphs;
        QList<QPointF> pos = run.positions();
        for (QPointF& at : pos)
            at += origin + QPointF(0, ln.baseline + r.dy);
        run.setPositions(pos);
        runs << run;
    }
    return runs;
}

QList<QRectF> TextField::glyphBoxes(int lineIndex) const
{
    QList<QRectF> boxes;
    for (const QGlyphRun& run : glyphRuns(lineIndex)) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> pos = run.positions();
        for (qsizetype g = 0; g < glyphs.size() && g < pos.size(); ++g) {
            const QRectF b = font.boundingRect(glyphs[g]);
            if (!b.isEmpty())
                boxes << b.translated(pos[g]);
        }
    }
    return boxes;
}

QList<TextField::Cluster> TextField::clusters(int lineIndex) const
{
    ensureLayout();
    QList<Cluster> out;
    if (lineIndex < 0 || lineIndex >= int(lines.size()))
        return out;
    const Line& ln = lines[lineIndex];
    const Para& p = paras[ln.para];
    QTextLayout* layout = p.layout.get();
    const QTextLine line = layout->lineAt(ln.index);
    const QPointF origin = contentOrigin() + QPointF(0, -base.shift);
    QList<QGlyphRun> previous; // the last cluster's glyphs as laid out
    for (int pos = line.textStart(); pos < ln.innerEnd;) {
        int next = layout->nextCursorPosition(pos);
        next = std::min(next > pos ? next : pos + 1, ln.innerEnd);
        // Taken from the line itself, not from naturalGlyphs(), so y already holds the baseline
        // and only origin and dy are added.
        QList<QGlyphRun> natural = line.glyphRuns(pos, next - pos);
        const bool joined = !out.isEmpty() && shareAGlyph(previous, natural);
        // A glyph drawn for both, as a ligature is: one cluster, each glyph in it once.
        if (joined)
            natural = without(natural, previous);
        const Segment* s = segmentAt(p.start + pos);
        const qreal dy = s ? -(s->style.shift - base.shift) : 0;
        QList<QGlyphRun> placed;
        for (QGlyphRun run : natural) {
            if (run.glyphIndexes().isEmpty())
                continue;
            // Widening comes after the comparison with previous, which keeps its glyphs as laid
            // out; shareAGlyph() needs exactly equal positions.
            justify(lineIndex, run);
            QList<QPointF> at = run.positions();
            for (QPointF& g : at)
                g += origin + QPointF(0, dy);
            run.setPositions(at);
            placed << run;
        }
        if (joined) {
            out.back().end = p.start + next;
            out.back().glyphs += placed;
            // previous gathers the whole joined cluster, so a third character sharing a glyph with
            // its first part still joins.
            previous += natural;
        } else {
            out.push_back({p.start + pos, p.start + next, placed});
            previous = natural;
        }
        pos = next;
    }
    return out;
}

// ---- selection

void TextField::setSelectable(bool on)
{
    if (on == sel)
        return;
    sel = on;
    if (!on)
        clearSelection();
}

void TextField::select(int start, int end)
{
    // Ends out of range are clamped: 3 to 99 in 10 characters selects 3 to 10. An empty or
    // reversed range clears the selection.
    start = std::clamp(start, 0, length());
    end = std::clamp(end, 0, length());
    if (start >= end) {
        clearSelection();
        return;
    }
    if (start == selStart && end == selEnd)
        return;
    selStart = start;
    selEnd = end;
    update();
    emit selectionChanged();
}

bool TextField::selectWordAt(int index)
{
    if (index < 0 || index >= length())
        return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, txt);
    finder.setPosition(index);
    int start = finder.isAtBoundary() ? index : int(finder.toPreviousBoundary());
    // toPreviousBoundary() may have moved the finder, so it is set back before looking forward.
    finder.setPosition(index);
    int end = int(finder.toNextBoundary());
    if (start < 0)
        start = 0;
    if (end <= index || end > length())
        end = length();
    select(start, end);
    return true;
}

void TextField::clearSelection()
{
    if (selStart < 0)
        return;
    selStart = -1;
    selEnd = -1;
    update();
    emit selectionChanged();
}

void TextField::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (!sel || event->button() != Qt::LeftButton) {
        // Ignoring lets the event go on to the item beneath.
        event->ignore();
        return;
    }
    const int index = charIndexAtPoint(event->pos());
    if (index < 0) {
        event->ignore();
        return;
    }
    // Selected before the signal, so a handler of doubleClicked() finds the word marked.
    selectWordAt(index);
    event->accept();
    emit doubleClicked(index);
}

// ---- painting

QRectF TextField::boundingRect() const
{
    // box() is called first because its height() brings segs up to date for the loop below in the
    // modes that get there.
    const QRectF b = box();
    if (autoSz == AutoSize::None)
        return b;
    // Unclipped glyphs may reach past the line boxes (marks, tails) and shifted text past the
    // box; leave room for both.
    qreal size = base.size;
    qreal up = std::max<qreal>(0, base.shift);
    qreal down = std::max<qreal>(0, -base.shift);
    for (const Segment& s : segs) {
        size = std::max(size, s.style.size);
        up = std::max(up, s.style.shift);
        down = std::max(down, -s.style.shift);
    }
    // Size 24 gives a pad of 6; with a shift of 10 the top then reaches 16 above the box.
    const qreal pad = std::max<qreal>(1, size / 4);
    return b.adjusted(-pad, -pad - up, pad, pad + down);
}

QPainterPath TextField::shape() const
{
    QPainterPath path;
    path.addRect(box());
    return path;
}

void TextField::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    ensureLayout();
    if (paras.empty())
        return;
    painter->save();
    if (autoSz == AutoSize::None)
        painter->setClipRect(box(), Qt::IntersectClip);
    const QRectF exposed = option ? option->exposedRect : boundingRect();
    // Glyphs may reach past their line's band when lines are set tighter than the font.
    qreal reach = base.size;
    for (const Segment& s : segs)
        reach = std::max(reach, s.style.size);
    // Lines are tested against the exposed area grown by the largest font size, above and below.
    const QRectF near = exposed.adjusted(0, -reach, 0, reach);
    if (selStart >= 0) {
        QPainterPath marked;
        // Characters of one grapheme return the same box. Winding fill and a single path paint
        // overlaps once; odd-even filling would leave holes, and separate fills would darken the
        // half-transparent colour.
        marked.setFillRule(Qt::WindingFill);
        for (int i = selStart; i < selEnd; ++i) {
            const QRectF r = charBoundaries(i);
            if (r.width() > 0 && r.intersects(exposed))
                marked.addRect(r);
        }
        painter->fillPath(marked, SELECTION);
    }
    painter->setPen(base.colour);
    const QPointF origin = contentOrigin() + QPointF(0, -base.shift);
    for (const Para& p : paras) {
        // Three ways to draw: the layout draws a whole paragraph that is neither widened nor
        // recoloured, QTextLine draws a single line that is not widened, and the rest comes from
        // glyph runs, which alone hold the widened places and the colours of joined ranges.
        if (!p.justified && !p.recoloured) {
            // The pen is the text's colour: a paragraph drawn before may have left another.
            painter->setPen(base.colour);
            p.layout->draw(painter, origin, {}, exposed);
            continue;
        }
        for (int k = p.firstLine; k < p.firstLine + p.lineCount; ++k) {
            const Line& ln = lines[k];
            if (ln.bottom + origin.y() < near.top() || ln.top + origin.y() > near.bottom())
                continue;
            if (ln.extra <= 0 && !p.recoloured) {
                painter->setPen(base.colour);
                p.layout->lineAt(ln.index).draw(painter, origin);
                continue;
            }
            prepareRuns(k);
            for (const Run& r : ln.runs) {
                painter->setPen(r.colour);
                painter->drawGlyphRun(origin + QPointF(0, ln.baseline + r.dy), r.glyphs);
            }
        }
    }
    painter->restore();
}
