#include "app/shw/Shw.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/bdy/txtBrd/TxtBrd.h"
#include "app/shw/bdy/txtBrd/textMc/TextMc.h"
#include "ast/Dta.h"
#include "ast/Lng.h"
#include "ast/Qrn.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "TestApp.h"
#include <QElapsedTimer>
#include <QRawFont>
#include <QtTest>
#include <algorithm>

// The reader's Arabic text laid out over the whole Quran, in each display mode that shows it,
// at the smallest and the largest size, in the reader's own field: on every line each mark
// stays over the letter it belongs to, and justification changes no glyph.
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZED = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif
#else
constexpr bool SANITIZED = false;
#endif

shw::TextMc* text() { return dynamic_cast<shw::Shw*>(TestApp::cur())->bdy->txtBrd->textMc; }

// The glyphs of a line, sorted: what the shaping chose, wherever it stands.
QList<quint32> glyphsOf(const TextField& f, int line)
{
    QList<quint32> out;
    for (const QGlyphRun& r : f.glyphRuns(line))
        out += r.glyphIndexes();
    std::sort(out.begin(), out.end());
    return out;
}

struct Placed {
    quint32 glyph;
    qint64 x, y; // in 1/64 units
    bool operator<(const Placed& o) const { return std::tie(glyph, x, y) < std::tie(o.glyph, o.x, o.y); }
    bool operator==(const Placed& o) const { return glyph == o.glyph && x == o.x && y == o.y; }
};

void collect(const QList<QGlyphRun>& runs, QList<Placed>& out)
{
    for (const QGlyphRun& r : runs) {
        const QList<quint32> g = r.glyphIndexes();
        const QList<QPointF> p = r.positions();
        for (qsizetype i = 0; i < g.size() && i < p.size(); ++i)
            out << Placed{g[i], qRound64(p[i].x() * 64), qRound64(p[i].y() * 64)};
    }
}

// A line as the field shows it: its clusters, its glyphs sorted, and its glyphs as drawn.
struct Shown {
    QList<TextField::Cluster> clusters;
    QList<quint32> glyphs;
    QList<Placed> drawn;
};

Shown shown(const TextField& f, int line)
{
    Shown s{f.clusters(line), glyphsOf(f, line), {}};
    collect(f.glyphRuns(line), s.drawn);
    std::sort(s.drawn.begin(), s.drawn.end());
    return s;
}

// The extent of a cluster's letters (their advances and their ink, which may reach past them)
// and the ink of its marks, which have no advance of their own.
struct Parts {
    bool based = false;
    qreal left = 0, right = 0;
    QList<QPair<qreal, qreal>> marks;
};

Parts partsOf(const TextField::Cluster& c)
{
    Parts out;
    for (const QGlyphRun& r : c.glyphs) {
        const QRawFont font = r.rawFont();
        const QList<quint32> g = r.glyphIndexes();
        const QList<QPointF> p = r.positions();
        const QList<QPointF> adv = font.advancesForGlyphIndexes(g);
        for (qsizetype i = 0; i < g.size() && i < p.size() && i < adv.size(); ++i) {
            const QRectF ink = font.boundingRect(g[i]).translated(p[i].x(), 0);
            if (adv[i].x() > 0) {
                qreal l = p[i].x(), r = p[i].x() + adv[i].x();
                if (!ink.isEmpty()) {
                    l = std::min(l, ink.left());
                    r = std::max(r, ink.right());
                }
                out.left = out.based ? std::min(out.left, l) : l;
                out.right = out.based ? std::max(out.right, r) : r;
                out.based = true;
            } else if (!ink.isEmpty()) {
                out.marks << QPair<qreal, qreal>{ink.left(), ink.right()};
            }
        }
    }
    return out;
}

QList<QPointF> positionsOf(const TextField::Cluster& c)
{
    QList<QPointF> out;
    for (const QGlyphRun& r : c.glyphs)
        out += r.positions();
    return out;
}

// What is wrong with a justified line against the same line laid out flush, or empty: a
// cluster whose glyphs moved apart, a mark whose ink stands off its letters, a cluster of marks
// alone, clusters that are not what the line draws, or other glyphs than the flush line's.
QString faultIn(const TextField& f, const Shown& just, const Shown& flush)
{
    if (just.glyphs != flush.glyphs)
        return QStringLiteral("the justified line draws other glyphs than the flush one");
    QList<Placed> inClusters;
    for (const TextField::Cluster& c : just.clusters)
        collect(c.glyphs, inClusters);
    std::sort(inClusters.begin(), inClusters.end());
    if (just.drawn != inClusters)
        return QStringLiteral("the clusters hold %1 glyphs, the line draws %2").arg(inClusters.size()).arg(just.drawn.size());
    if (just.clusters.size() != flush.clusters.size())
        return QStringLiteral("%1 clusters, %2 when flush").arg(just.clusters.size()).arg(flush.clusters.size());
    for (qsizetype k = 0; k < just.clusters.size(); ++k) {
        const TextField::Cluster& c = just.clusters.at(k);
        const QString what = QStringLiteral("the cluster «%1» at %2").arg(f.text().mid(c.start, c.end - c.start)).arg(c.start);
        const QList<QPointF> a = positionsOf(c);
        const QList<QPointF> b = positionsOf(flush.clusters.at(k));
        if (c.start != flush.clusters.at(k).start || a.size() != b.size() || a.isEmpty())
            return what + QStringLiteral(" is not the flush line's");
        // The line may stand lower or higher (its spacing follows the glyphs), but each glyph
        // of a cluster moves as its first does.
        const QPointF moved = a[0] - b[0];
        for (qsizetype g = 1; g < a.size(); ++g) {
            const QPointF d = a[g] - b[g] - moved;
            if (std::abs(d.x()) > 1.0 / 64 || std::abs(d.y()) > 1.0 / 64)
                return what + QStringLiteral(": its glyph %1 moved by %2, its first by %3").arg(g).arg((a[g] - b[g]).x()).arg(moved.x());
        }
        const Parts parts = partsOf(c);
        for (const auto& m : parts.marks) {
            if (!parts.based)
                return what + QStringLiteral(" has marks without a letter");
            if (m.second < parts.left || m.first > parts.right)
                return what + QStringLiteral(": a mark stands at %1..%2, its letters at %3..%4")
                                  .arg(m.first)
                                  .arg(m.second)
                                  .arg(parts.left)
                                  .arg(parts.right);
        }
    }
    return {};
}

} // namespace

class TstShwMarks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        app = std::make_unique<TestApp>(QStringLiteral("fa"));
        TestApp::openReader(1, 1);
        QVERIFY(text());
        QVERIFY(Dta::hasZero(Dta::qrnFul));
    }
    void cleanupTestCase() { app.reset(); }

    void everyVerse_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("size");
        QTest::addColumn<unsigned>("digit");
        // Under the sanitizers, which slow the shaping's callers down, the largest size alone:
        // its lines are the fewest words and the widest gaps.
        for (const char* mode : {"ar", "arfa"}) {
            if (!SANITIZED)
                QTest::addRow("%s S1", mode) << QString::fromLatin1(mode) << QStringLiteral("S1") << 40u;
            QTest::addRow("%s S5", mode) << QString::fromLatin1(mode) << QStringLiteral("S5") << 60u;
        }
    }

    void everyVerse()
    {
        QFETCH(QString, mode);
        QFETCH(QString, size);
        QFETCH(unsigned, digit);
        Stn::shwLng = mode;
        Stn::fntSiz = size;
        Stn::fntSizDgt = digit;
        shw::TextMc* mc = text();
        TextField* f = mc->tlfText;
        QElapsedTimer clock;
        clock.start();
        int checked = 0;
        for (unsigned c = 1; c <= 114; ++c) {
            if (mode == Lng::ARFA) {
                Dta::thsChp = Dta::readFields(QStringLiteral("qrn/%1.txt").arg(c));
                QVERIFY(Dta::hasChp(Dta::thsChp, c));
            }
            for (unsigned v = 1; v <= Qrn::ttlVer(c); ++v) {
                Sel::chpNum = c;
                Sel::verNum = v;
                mc->update();
                // The Arabic text stands after the field's first line break; in "arfa" the
                // translation follows it.
                const QString arabic = Dta::qrnFul.at(Qrn::getVerID(c, v));
                QCOMPARE(f->text().mid(1, arabic.size()), arabic);
                const int first = f->lineIndexOfChar(1);
                const int last = f->lineIndexOfChar(int(arabic.size()));
                QVERIFY(first >= 1 && last >= first);
                QList<Shown> just;
                for (int k = first; k <= last; ++k)
                    just << shown(*f, k);
                // The same lines laid out flush, without justification.
                f->setAlign(TextField::Align::Right);
                for (int k = first; k <= last; ++k) {
                    const QString fault = faultIn(*f, just.at(k - first), shown(*f, k));
                    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1:%2 line %3: %4").arg(c).arg(v).arg(k).arg(fault)));
                    ++checked;
                }
                f->setAlign(TextField::Align::Justify);
            }
        }
        QVERIFY(checked > 6236);
        qInfo("%s %s: %d lines in %lld ms", qPrintable(mode), qPrintable(size), checked, clock.elapsed());
    }

private:
    std::unique_ptr<TestApp> app;
};

QTEST_MAIN(TstShwMarks)
#include "tst_shw_marks.moc"
