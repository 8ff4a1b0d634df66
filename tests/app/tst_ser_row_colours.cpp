#include "app/kit/SerFrm.h"
#include "app/kit/SerRow.h"
#include "plat/TextField.h"
#include "SerFrmProbe.h"
#include "TestApp.h"
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QStyleOptionGraphicsItem>
#include <QtTest>
#include <algorithm>

// The coloured rows of every results screen, the first page of a few queries each: a row draws
// the glyphs the same label draws without its colours (colour never changes the shaping, so
// Arabic and Persian letters stay joined), and its green lies on the matched words.
namespace {
using namespace serfrmprobe;

struct Placed {
    quint32 glyph;
    qint64 x, y; // in 1/64 units
    bool operator<(const Placed& o) const { return std::tie(glyph, x, y) < std::tie(o.glyph, o.x, o.y); }
    bool operator==(const Placed& o) const { return glyph == o.glyph && x == o.x && y == o.y; }
};

QList<Placed> placed(const TextField& f)
{
    QList<Placed> out;
    for (int line = 0; line < f.lineCount(); ++line)
        for (const QGlyphRun& r : f.glyphRuns(line)) {
            const QList<quint32> g = r.glyphIndexes();
            const QList<QPointF> p = r.positions();
            for (qsizetype i = 0; i < g.size() && i < p.size(); ++i)
                out << Placed{g[i], qRound64(p[i].x() * 64), qRound64(p[i].y() * 64)};
        }
    std::sort(out.begin(), out.end());
    return out;
}

// The row's label in a field of the same look, with every range the row sets but without
// their colours: what the label draws uncoloured.
void uncoloured(const TextField& t, TextField& plain)
{
    plain.setFamily(t.family());
    plain.setFontSize(t.fontSize());
    plain.setBold(t.bold());
    plain.setBaselineShift(t.baselineShift());
    plain.setColour(t.colour());
    plain.setAlign(t.align());
    plain.setDirection(t.direction());
    plain.setIndents(t.startIndent(), t.endIndent());
    const QMarginsF m = t.innerMargins();
    plain.setInnerMargins(m.left(), m.top(), m.right(), m.bottom());
    plain.setWordWrap(t.wordWrap());
    plain.setAutoSize(t.autoSize());
    plain.setSize(kit::SerRow::VIEW_W, 74);
    plain.setText(t.text());
    for (int i = 0; i < t.length();) {
        TextField::Format f = t.formatAt(i);
        f.colour.reset();
        int j = i + 1;
        while (j < t.length()) {
            TextField::Format g = t.formatAt(j);
            g.colour.reset();
            if (!(g == f))
                break;
            ++j;
        }
        plain.setFormat(i, j, f);
        i = j;
    }
}

bool isGreen(QRgb c) { return qGreen(c) > 150 && qRed(c) < 140 && qBlue(c) < 110; }

// The x extent of the green ink of the row's label, drawn at the design scale.
struct Ink {
    bool any = false;
    qreal left = 0, right = 0;
};

QImage drawn(TextField& t, QPointF* origin)
{
    const QRectF b = t.boundingRect();
    QImage im(b.size().toSize() + QSize(2, 2), QImage::Format_ARGB32);
    im.fill(Qt::black);
    QPainter p(&im);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(-b.topLeft());
    QStyleOptionGraphicsItem o;
    o.exposedRect = b;
    t.paint(&p, &o, nullptr);
    *origin = b.topLeft();
    return im;
}

Ink greenIn(const QImage& im, const QPointF& origin, qreal from, qreal to)
{
    Ink ink;
    for (int y = 0; y < im.height(); ++y)
        for (int x = std::max(0, int(from - origin.x())); x < std::min(im.width(), int(to - origin.x()) + 1); ++x)
            if (isGreen(im.pixel(x, y))) {
                const qreal at = x + origin.x();
                ink.left = ink.any ? std::min(ink.left, at) : at;
                ink.right = ink.any ? std::max(ink.right, at + 1) : at + 1;
                ink.any = true;
            }
    return ink;
}

// The visual extent of each space of a one-line label, in reading order.
QList<QPair<qreal, qreal>> spacesOf(const TextField& f)
{
    QList<QPair<qreal, qreal>> out;
    for (const QGlyphRun& r : f.glyphRuns(0)) {
        const QList<quint32> space = r.rawFont().glyphIndexesForString(QStringLiteral(" "));
        const QList<quint32> g = r.glyphIndexes();
        const QList<QPointF> p = r.positions();
        const QList<QPointF> adv = r.rawFont().advancesForGlyphIndexes(g);
        for (qsizetype i = 0; i < g.size() && i < p.size() && i < adv.size(); ++i)
            if (!space.isEmpty() && g[i] == space.front())
                out << QPair<qreal, qreal>{p[i].x(), p[i].x() + adv[i].x()};
    }
    std::sort(out.begin(), out.end());
    if (f.direction() == Qt::RightToLeft)
        std::reverse(out.begin(), out.end());
    return out;
}

// What is wrong with row r, or empty.
QString faultOf(int r, bool wholeWords)
{
    TextField* t = row(r)->tlfText;
    const QString lbl = t->text();
    TextField plain;
    uncoloured(*t, plain);
    if (placed(*t) != placed(plain))
        return QStringLiteral("the coloured label draws other glyphs than the plain one");
    const Ranges green = greenRuns(r);
    if (green.isEmpty())
        return QStringLiteral("no match in green");
    QPointF origin;
    const QImage im = drawn(*t, &origin);
    const QList<QPair<qreal, qreal>> spaces = spacesOf(plain);
    const qreal tol = 3;
    // Where the matches may be green: each match's words (a whole word between the spaces on
    // its sides) or, for a piece of a word, the piece's characters.
    QList<QPair<qreal, qreal>> room;
    for (const auto& g : green) {
        qreal l = 0, rr = 0;
        if (wholeWords) {
            if (g.first < 1 || lbl.at(g.first - 1) != QLatin1Char(' ') || g.second >= lbl.size()
                || lbl.at(g.second) != QLatin1Char(' '))
                return QStringLiteral("the green %1..%2 is not a whole word").arg(g.first).arg(g.second);
            const int before = int(lbl.left(g.first).count(QLatin1Char(' '))) - 1;
            if (before + 1 >= spaces.size())
                return QStringLiteral("the label draws %1 spaces").arg(spaces.size());
            // Between the end of the space on one side and the start of the one on the other.
            const auto a = spaces.at(before), b = spaces.at(before + 1);
            l = std::min(a.second, b.second);
            rr = std::max(a.first, b.first);
        } else {
            const QRectF box = t->charBoundaries(g.first).united(t->charBoundaries(g.second - 1));
            l = box.left();
            rr = box.right();
        }
        room << QPair<qreal, qreal>{l - tol, rr + tol};
        const Ink in = greenIn(im, origin, l, rr);
        if (!in.any)
            return QStringLiteral("«%1» shows no green").arg(lbl.mid(g.first, g.second - g.first));
        if (wholeWords && in.right - in.left < 0.6 * (rr - l))
            return QStringLiteral("«%1» is green over %2 of its %3 units").arg(lbl.mid(g.first, g.second - g.first)).arg(in.right - in.left).arg(rr - l);
    }
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            if (!isGreen(im.pixel(x, y)))
                continue;
            const qreal at = x + origin.x();
            if (!std::any_of(room.begin(), room.end(), [at](const QPair<qreal, qreal>& m) { return at >= m.first && at <= m.second; }))
                return QStringLiteral("green at %1, off every match").arg(at);
        }
    return {};
}

} // namespace

class TstSerRowColours : public QObject {
    Q_OBJECT
private slots:
    void firstPages_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("wholeWords");
        for (const char* q : {"الله", "الرحمن", "_ملک", "رب", "کتب قال"})
            QTest::addRow("serShw %s", q) << "fa" << "serShw" << QString::fromUtf8(q) << true;
        for (const char* q : {"رحمت", "خدا", "موسی", "پروردگار"})
            QTest::addRow("serShwFa %s", q) << "fa" << "serShwFa" << QString::fromUtf8(q) << false;
        for (const char* q : {"god", "mercy god", "covenant"})
            QTest::addRow("serShwEn %s", q) << "en" << "serShwEn" << QString::fromUtf8(q) << false;
        for (const char* q : {"2:255:1", "2:2:3", "1:1:2", "2:8:6"})
            QTest::addRow("serShwInt %s", q) << "fa" << "serShwInt" << QString::fromUtf8(q) << true;
        for (const char* q : {"اله:الله", "رحم:", "کتب:"})
            QTest::addRow("serShwRut %s", q) << "fa" << "serShwRut" << QString::fromUtf8(q) << true;
    }
    void firstPages()
    {
        QFETCH(QString, lng);
        QFETCH(QString, screen);
        QFETCH(QString, query);
        QFETCH(bool, wholeWords);
        TestApp app(lng);
        openResults(screen, query);
        QCOMPARE(TestApp::curId(), screen);
        QVERIFY(shownRows() >= 1);
        for (int r = 1; r <= shownRows(); ++r) {
            const QString fault = faultOf(r, wholeWords);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("row %1 (%2): %3").arg(r).arg(row(r)->tlfText->text().left(12), fault)));
        }
    }
};

QTEST_MAIN(TstSerRowColours)
#include "tst_ser_row_colours.moc"
