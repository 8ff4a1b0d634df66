/*
 * Checks the help-page reader and its layout, first on short sources written inline, then on the
 * real pages listed in the .tsv tables. A source goes through hlp::Page, whose errors, paragraphs,
 * spans and links are compared with expected values, and the result goes to hlp::PageView, whose
 * text and picture geometry is measured. The tables are read twice: once to prove that they parse
 * and match the pages in the resources, and once to supply the rows of the page test. Fonts have
 * to be loaded before the first layout, since the checks measure text.
 */
#include "TestEnv.h"
#include "app/hlp/Page.h"
#include "app/hlp/PageView.h"
#include "plat/Clip.h"
#include "plat/Fonts.h"
#include "plat/TextField.h"
#include "ast/Fnt.h"
#include <QDir>
#include <QFontMetricsF>
#include <memory>
#include <QFile>
#include <QGraphicsScene>
#include <QTest>

namespace {
// The label is the page's resource file name without its extension, such as serWrd_en; tablesRead
// holds the two sets equal.
struct Row {
    QString label;
    int gaps, bands, links, hidden;
};

// Every row of every .tsv beside this test: label, gaps, bands, links, hidden links.
QList<Row> rows(QStringList* problems)
{
    QList<Row> out;
    const QDir dir(QStringLiteral(QV_SOURCE_DIR "/tests/app/hlp"));
    for (const QString& name : dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        // An unreadable table is reported and skipped, so the other tables still give their rows
        // and problems.
        if (!f.open(QIODevice::ReadOnly)) {
            *problems << name + QStringLiteral(": cannot be read");
            continue;
        }
        // Counts blank and comment lines too, so a reported position is the line number in the
        // file.
        int n = 0;
        for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
            ++n;
            // Trimming drops a carriage return, but also a trailing tab: a row whose last count is
            // empty is left with four fields and is reported.
            const QString l = line.trimmed();
            if (l.isEmpty() || l.startsWith('#'))
                continue;
            const QStringList c = l.split('\t');
            bool ok = c.size() == 5;
            Row r{c.value(0), 0, 0, 0, 0};
            // The size test in ok guards c.at(k), and toInt clears ok on the first bad number,
            // which ends the loop. A row such as "x, 1, two, 0, 0" stops at k = 2 and is never
            // added.
            for (int k = 1; ok && k < 5; ++k) {
                const int v = c.at(k).toInt(&ok);
                (k == 1 ? r.gaps : k == 2 ? r.bands : k == 3 ? r.links : r.hidden) = v;
            }
            if (!ok)
                *problems << QStringLiteral("%1:%2: label, then four counts, tab-separated").arg(name).arg(n);
            else
                out << r;
        }
    }
    return out;
}

QRectF sceneBox(const QGraphicsItem* it) { return it->mapRectToScene(it->boundingRect()); }

// Both rectangles must be in the same coordinates. The picture may be smaller than the room, but
// must be centred on it and must not stick out by more than half a unit: in a room from 0 to 100,
// a picture 20 wide passes when centred at 50.4 and fails at 50.6.
bool covers(const QRectF& pic, const QRectF& room)
{
    const QPointF d = pic.center() - room.center();
    return std::abs(d.x()) < 0.5 && std::abs(d.y()) < 0.5 && room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(pic);
}
}

// Every help page listed in tests/app/hlp/*.tsv: it is there, reads without an error, holds
// the gaps, bands and links its row counts, and its pictures stand over their gaps and bands,
// also once the page is scrolled and rescaled.
class TstHlpPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fonts::loadAll(); }

    // What a source line reads as: the paragraph's text, the kind, the counts, the errors.
    void sourceLines_data()
    {
        QTest::addColumn<QString>("src");
        QTest::addColumn<QString>("text"); // of the last paragraph, no-break spaces as "_"
        QTest::addColumn<int>("paras");
        QTest::addColumn<int>("errors");
        // Only the one space after the kind letter is dropped; the second leading space and the
        // trailing one belong to the text.
        QTest::newRow("spaces kept") << "P  two  spaces " << " two  spaces " << 1 << 0;
        QTest::newRow("gap of eleven") << "P ({gap:bHlp:11})" << "(___________)" << 1 << 0;
        QTest::newRow("escapes") << "P \\{\\}\\\\" << "{}\\" << 1 << 0;
        QTest::newRow("nested spans") << "P {a:{hlink:site:Search}}:" << "Search:" << 1 << 0;
        QTest::newRow("comment and directives") << "# c\n@spaceBefore 4\n@style all size=30\nT x" << "x" << 1 << 0;
        // The empty line counts as a paragraph between the other two. The newline that sourceLines
        // adds at the end does not make a fourth.
        QTest::newRow("empty line and E") << "E\n\nT t" << "t" << 3 << 0;
        QTest::newRow("band of three") << "B3 bJoz bPge" << "" << 3 << 0;
        // From here to the gap without its count, a bad tag costs one error but keeps its
        // paragraph, with the tag left in the text as written.
        QTest::newRow("unknown tag") << "P a{b:c}d" << "a{b:c}d" << 1 << 1;
        QTest::newRow("unknown picture") << "P ({gap:bNone:3})" << "({gap:bNone:3})" << 1 << 1;
        QTest::newRow("unknown address") << "P {link:elsewhere:x}" << "{link:elsewhere:x}" << 1 << 1;
        QTest::newRow("unclosed brace") << "P a{a:b" << "a{a:b" << 1 << 1;
        QTest::newRow("stray closing brace") << "P a}b" << "a}b" << 1 << 1;
        QTest::newRow("bad accent colour") << "P {a#12:x}" << "{a#12:x}" << 1 << 1;
        QTest::newRow("gap without its count") << "P {gap:bHlp}" << "{gap:bHlp}" << 1 << 1;
        // A line that is bad as a whole gives an error and no paragraph, unlike a bad tag inside a
        // good line.
        QTest::newRow("bad line") << "X nothing" << "" << 0 << 1;
        QTest::newRow("band of five") << "B5 bJoz" << "" << 0 << 1;
        QTest::newRow("band of an unknown picture") << "B bJoz bNone" << "" << 0 << 1;
        // A refused directive adds an error and leaves the paragraphs around it as they are.
        QTest::newRow("directive after a paragraph") << "P a\n@spaceBefore 3" << "a" << 1 << 1;
        QTest::newRow("unknown style field") << "@style body weight=bold\nP a" << "a" << 1 << 1;
        QTest::newRow("unknown style") << "@style caption size=3\nP a" << "a" << 1 << 1;
    }
    void sourceLines()
    {
        QFETCH(QString, src);
        QFETCH(QString, text);
        QFETCH(int, paras);
        QFETCH(int, errors);
        const hlp::Page p = hlp::Page::parse(src + '\n', "en", "t_en");
        QCOMPARE(p.paras.size(), paras);
        QVERIFY2(p.errors.size() == errors, qPrintable(p.errors.join('\n')));
        // last() needs a non-empty list, so rows that expect no paragraph skip the text check.
        // Showing no-break spaces as underscores keeps them apart from plain spaces in the
        // comparison.
        if (paras > 0)
            QCOMPARE(QString(p.paras.last().text).replace(QChar::Nbsp, '_'), text);
        for (const QString& e : p.errors)
            QVERIFY(e.startsWith("t_en:"));
    }

    // Styles, spans and links as read: the paragraph kinds, the page's departures, the order
    // of nested spans, and what a link covers.
    void stylesSpansAndLinks()
    {
        const hlp::Page p = hlp::Page::parse("@style body color=#000033 size=30\n@style accent font=nazanin\n@spaceBefore 4\n"
                                             "E\nT Title\nH Head\nP a {a#0000ff:b {link:podcast:c}} {hlink:site:d}\n",
                                             "fa");
        QVERIFY(p.errors.isEmpty());
        QCOMPARE(p.spaceBefore, 4.0);
        QCOMPARE(p.style(hlp::Page::Kind::Body).colour, QColor("#000033"));
        QCOMPARE(p.style(hlp::Page::Kind::Body).size, 30.0);
        // The directives above name only body and accent, so the title keeps its own size.
        QCOMPARE(p.style(hlp::Page::Kind::Title).size, 38.0);
        // The lone E reads as a title with no text and still takes index 0, which puts T at 1, H
        // at 2 and P at 3.
        QCOMPARE(p.paras.at(0).kind, hlp::Page::Kind::Title);
        QCOMPARE(p.paras.at(0).text, QString());
        QCOMPARE(p.paras.at(2).kind, hlp::Page::Kind::Head);
        const hlp::Page::Para& b = p.paras.at(3);
        QCOMPARE(b.text, QString("a b c d"));
        // The accent first, then the link inside it, which lies above it.
        QCOMPARE(b.spans.size(), 2);
        // The colour comes from the tag itself and the family from the accent directive, so one
        // span merges both sources.
        QCOMPARE(b.spans.at(0).format.colour, QColor("#0000ff"));
        QCOMPARE(b.spans.at(0).format.family, std::optional<QString>(Fnt::NAZANIN));
        // Offsets count characters of the text without markup, and the end is exclusive: in "a b c
        // d" the accent covers "b c", 2 to 5, and the link inside it covers "c", 4 to 5.
        QCOMPARE(b.spans.at(0).start, 2);
        QCOMPARE(b.spans.at(0).end, 5);
        QCOMPARE(b.spans.at(1).format.colour, QColor("#0066ff"));
        QVERIFY(b.spans.at(1).underline);
        // There are two links but only one link span above: the hidden link is recorded without
        // changing how its text looks.
        QCOMPARE(p.links.size(), 2);
        QCOMPARE(p.links.at(0).start, 4);
        QCOMPARE(p.links.at(0).end, 5);
        QVERIFY(!p.links.at(0).hidden);
        QVERIFY(p.links.at(1).hidden);
        QCOMPARE(p.visibleLinks(), 1);
        QCOMPARE(p.hiddenLinks(), 1);
        // The defaults of each language.
        QCOMPARE(hlp::Page::parse("P a", "fa").spaceBefore, 0.0);
        QCOMPARE(hlp::Page::parse("P a", "en").spaceBefore, 10.0);
    }

    // Laid out: a gap keeps every space at its width, an English title stands a line lower than
    // a Persian one, English paragraphs have 10 units before them, the Persian none.
    void layout()
    {
        // The caller owns the returned view; each use below puts it in a unique_ptr.
        auto view = [](const QString& src, const QString& lng) { return new hlp::PageView(hlp::Page::parse(src, lng)); };
        // Justified, the gap's spaces are not widened: the gap is as wide as eleven spaces.
        std::unique_ptr<hlp::PageView> g(view("P word word word word word ({gap:bHlp:11}) word word word word word word word "
                                              "word word word word word word",
                                              "en"));
        // Gap offsets count within their paragraph, while tlfText is indexed over the whole page,
        // so textIndex has to translate each one.
        const hlp::Page::Gap& gap = g->page().gaps.first();
        qreal spaces = 0;
        for (int i = gap.start; i < gap.end; ++i)
            spaces += g->tlfText->charBoundaries(g->textIndex(0, i)).width();
        QVERIFY(spaces > 0);
        QVERIFY(qAbs(g->gapRect(0).width() - spaces) < 1);
        // Compares one space of the gap with the font's own advance. The sum above would agree
        // even if justification had widened every space, so this is the check that rules widening
        // out.
        QVERIFY(qAbs(g->gapRect(0).width() / 11 - QFontMetricsF(g->tlfText->fontAt(0)).horizontalAdvance(QChar::Nbsp)) < 0.5);
        // The line is justified: its plain spaces are widened.
        const int gapLine = g->tlfText->lineIndexOfChar(g->textIndex(0, gap.start));
        // The last line of a justified paragraph is not stretched, so a gap there would prove
        // nothing about widening.
        QVERIFY(gapLine < g->tlfText->lineCount() - 1);
        const QString t = g->page().paras.first().text;
        // Finds the first ordinary space on the gap's line; -1 means none was found, and the check
        // after the loop fails on it.
        int plain = -1;
        for (int i = 0; i < t.size() && plain < 0; ++i)
            if (t.at(i) == ' ' && g->tlfText->lineIndexOfChar(g->textIndex(0, i)) == gapLine)
                plain = i;
        QVERIFY(plain >= 0);
        QVERIFY(g->tlfText->charBoundaries(g->textIndex(0, plain)).width() > g->gapRect(0).width() / 11 + 1);

        // Equal font, size and baseline on both sides leave the language defaults as the cause of
        // any difference in position.
        const QString same = QStringLiteral("@style all font=franklin size=34 baseline=0\n");
        std::unique_ptr<hlp::PageView> fa(view(same + "T t\nP a\nP b", "fa"));
        // The leading E shifts the English paragraphs by one: "P a" and "P b" are 2 and 3 here,
        // but 1 and 2 in the Persian page.
        std::unique_ptr<hlp::PageView> en(view(same + "E\nT t\nP a\nP b", "en"));
        auto top = [](hlp::PageView* v, int para) {
            return v->tlfText->charBoundaries(v->textIndex(para, 0)).top();
        };
        const qreal faStep = top(fa.get(), 2) - top(fa.get(), 1);
        const qreal enStep = top(en.get(), 3) - top(en.get(), 2);
        // Subtracting the Persian step cancels the line height that both share and leaves the 10
        // units of English paragraph spacing.
        QVERIFY(qAbs(enStep - faStep - 10) < 0.5);
        QVERIFY(top(en.get(), 1) > top(fa.get(), 0) + 40);
        QCOMPARE(fa->tlfText->direction(), Qt::RightToLeft);
        QCOMPARE(en->tlfText->direction(), Qt::LeftToRight);
    }

    void tablesRead()
    {
        QStringList problems;
        const QList<Row> r = rows(&problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QVERIFY(!r.isEmpty());
        QStringList seen;
        for (const Row& row : r) {
            QVERIFY2(!seen.contains(row.label), qPrintable(row.label + " listed twice"));
            seen << row.label;
        }
        // Every page the app holds has its row, and the app holds every page but the three pairs of
        // a key and a language that no opener forms.
        QStringList held;
        for (const QString& f : QDir(QStringLiteral(":/hlp")).entryList({QStringLiteral("*.txt")}, QDir::Files))
            held << f.chopped(4);
        // Sorting both lists makes the comparison independent of table and directory order, while
        // a missing or extra name still shows.
        held.sort();
        seen.sort();
        QCOMPARE(held, seen);
        const QStringList keys = {QStringLiteral("fndHlp"),    QStringLiteral("abt"),       QStringLiteral("favLst"),
                                  QStringLiteral("jozNum"),    QStringLiteral("pgeNum"),    QStringLiteral("pkgLst"),
                                  QStringLiteral("pkgLstSsn"), QStringLiteral("pkgShw"),    QStringLiteral("sel1"),
                                  QStringLiteral("serShw"),    QStringLiteral("serShwRut"), QStringLiteral("serShwFa"),
                                  QStringLiteral("serShwInt"), QStringLiteral("serWrd"),    QStringLiteral("shw"),
                                  QStringLiteral("stn"),       QStringLiteral("serShwEn"),  QStringLiteral("verNum"),
                                  QStringLiteral("rutShw"),    QStringLiteral("wrdShw"),    QStringLiteral("wrdLst"),
                                  QStringLiteral("nws"),       QStringLiteral("nte"),       QStringLiteral("errStorage")};
        const QStringList none = {QStringLiteral("serShwEn_fa"), QStringLiteral("serShwRut_en"),
                                  QStringLiteral("rutShw_en")};
        QStringList expected;
        for (const QString& k : keys)
            for (const char* l : {"_fa", "_en"})
                if (!none.contains(k + QLatin1String(l)))
                    expected << k + QLatin1String(l);
        expected.sort();
        // 24 keys in two languages make 48, less the three pairs in none. A new key or exception
        // has to change this number too.
        QCOMPARE(expected.size(), 45);
        QCOMPARE(held, expected);
    }

    void page_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("gaps");
        QTest::addColumn<int>("bands");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("hidden");
        // Problems are not checked here, because tablesRead already fails on them.
        QStringList problems;
        for (const Row& r : rows(&problems))
            QTest::newRow(qPrintable(r.label)) << r.label << r.gaps << r.bands << r.links << r.hidden;
    }
    void page()
    {
        QFETCH(QString, label);
        QFETCH(int, gaps);
        QFETCH(int, bands);
        QFETCH(int, links);
        QFETCH(int, hidden);
        QVERIFY2(hlp::Page::exists(label), qPrintable(label + " is not in the resources"));
        const hlp::Page p = hlp::Page::load(label);
        QVERIFY2(p.errors.isEmpty(), qPrintable(p.errors.join('\n')));
        // A failed QCOMPARE leaves the function, so these size checks also keep the indexes in the
        // loops below within range.
        QCOMPARE(p.gaps.size(), gaps);
        QCOMPARE(p.bands.size(), bands);
        QCOMPARE(p.visibleLinks(), links);
        QCOMPARE(p.hiddenLinks(), hidden);

        // The scene owns holder once it is added and deletes it when the test ends, also after a
        // failed check.
        QGraphicsScene scene;
        auto* holder = new Clip();
        scene.addItem(holder);
        auto* v = new hlp::PageView(p, holder);
        QCOMPARE(v->gapPics.size(), gaps);
        QCOMPARE(v->bandPics.size(), bands);
        for (int i = 0; i < gaps; ++i) {
            // A gap keeps all its spaces on one line.
            const hlp::Page::Gap& g = p.gaps.at(i);
            // The end is exclusive, so the last space is at end - 1. If the first and last space
            // share a line, those between them do too.
            QCOMPARE(v->tlfText->lineIndexOfChar(v->textIndex(g.para, g.start)),
                     v->tlfText->lineIndexOfChar(v->textIndex(g.para, g.end - 1)));
        }
        // As laid out, scrolled, and rescaled down the height.
        for (const auto& [dy, sy] : {std::pair{0.0, 1.0}, std::pair{-350.0, 1.0}, std::pair{-350.0, 0.9375}}) {
            // The scroll moves holder and the scale acts on the view, and all boxes are mapped to
            // the scene again on each pass, so a picture that did not follow its text would fail.
            // At 0.9375 a room 160 high becomes 150.
            holder->setY(dy);
            v->setScaleY(sy);
            for (int i = 0; i < gaps; ++i)
                QVERIFY2(covers(sceneBox(v->gapPics.at(i)), v->mapRectToScene(v->gapRect(i))),
                         qPrintable(QStringLiteral("gap %1 at %2, scale %3").arg(i).arg(dy).arg(sy)));
            for (int i = 0; i < bands; ++i) {
                QCOMPARE(v->bandPics.at(i).size(), p.bands.at(i).pics.size());
                // A band may hold several pictures, so each has only to lie inside the room, with
                // no check of its centre as for a gap.
                const QRectF room = v->mapRectToScene(v->bandRect(i)).adjusted(-0.5, -0.5, 0.5, 0.5);
                for (const Clip* c : v->bandPics.at(i))
                    QVERIFY2(room.contains(sceneBox(c)), qPrintable(QStringLiteral("band %1").arg(i)));
            }
        }
    }
};

// Supplies a main that creates the application object, which fonts and graphics items need, and
// runs the slots in the order they are declared. The .moc include has to follow because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstHlpPages)
#include "tst_hlp_pages.moc"
