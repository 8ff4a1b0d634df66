#include "TestEnv.h"
#include "app/hlp/Page.h"
#include "app/hlp/PageView.h"
#include "plat/Clip.h"
#include "plat/Fonts.h"
#include "plat/TextField.h"
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QTest>

namespace {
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
        if (!f.open(QIODevice::ReadOnly)) {
            *problems << name + QStringLiteral(": cannot be read");
            continue;
        }
        int n = 0;
        for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
            ++n;
            const QString l = line.trimmed();
            if (l.isEmpty() || l.startsWith('#'))
                continue;
            const QStringList c = l.split('\t');
            bool ok = c.size() == 5;
            Row r{c.value(0), 0, 0, 0, 0};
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
    }

    void page_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("gaps");
        QTest::addColumn<int>("bands");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("hidden");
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
        QCOMPARE(p.gaps.size(), gaps);
        QCOMPARE(p.bands.size(), bands);
        QCOMPARE(p.visibleLinks(), links);
        QCOMPARE(p.hiddenLinks(), hidden);

        QGraphicsScene scene;
        auto* holder = new Clip();
        scene.addItem(holder);
        auto* v = new hlp::PageView(p, holder);
        QCOMPARE(v->gapPics.size(), gaps);
        QCOMPARE(v->bandPics.size(), bands);
        for (int i = 0; i < gaps; ++i) {
            // A gap keeps all its spaces on one line.
            const hlp::Page::Gap& g = p.gaps.at(i);
            QCOMPARE(v->tlfText->lineIndexOfChar(v->textIndex(g.para, g.start)),
                     v->tlfText->lineIndexOfChar(v->textIndex(g.para, g.end - 1)));
        }
        // As laid out, scrolled, and rescaled down the height.
        for (const auto& [dy, sy] : {std::pair{0.0, 1.0}, std::pair{-350.0, 1.0}, std::pair{-350.0, 0.9375}}) {
            holder->setY(dy);
            v->setScaleY(sy);
            for (int i = 0; i < gaps; ++i)
                QVERIFY2(covers(sceneBox(v->gapPics.at(i)), v->mapRectToScene(v->gapRect(i))),
                         qPrintable(QStringLiteral("gap %1 at %2, scale %3").arg(i).arg(dy).arg(sy)));
            for (int i = 0; i < bands; ++i) {
                QCOMPARE(v->bandPics.at(i).size(), p.bands.at(i).pics.size());
                const QRectF room = v->mapRectToScene(v->bandRect(i)).adjusted(-0.5, -0.5, 0.5, 0.5);
                for (const Clip* c : v->bandPics.at(i))
                    QVERIFY2(room.contains(sceneBox(c)), qPrintable(QStringLiteral("band %1").arg(i)));
            }
        }
    }
};

QTEST_MAIN(TstHlpPages)
#include "tst_hlp_pages.moc"
