#include "ast/Hlp.h"
#include "app/Mov.h"
#include "ast/Sel.h"
#include "TestApp.h"
#include "plat/TextField.h"
#include "app/kit/RangePad.h"
#include "app/kit/pad/BClr.h"
#include "app/kit/pad/BKey.h"
#include "app/kit/pad/BSel.h"
#include "app/kit/pad/Bdy.h"
#include "app/kit/pad/Brd.h"
#include "app/kit/pad/Dgts.h"
#include "app/kit/pad/Ftr.h"
#include "app/kit/pad/Info.h"
#include "app/hlp/Page.h"
#include <QtTest>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QDir>

namespace {
// The source of a help page, as the app carries it.
QString page(const QString& label)
{
    QFile f(QStringLiteral(":/hlp/") + label + QStringLiteral(".txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Persian digits as Latin ones, so that figures compare with the tables.
QString latin(QString s)
{
    for (QChar& c : s)
        if (c.unicode() >= 0x06F0 && c.unicode() <= 0x06F9)
            c = QChar('0' + (c.unicode() - 0x06F0));
    return s;
}

// The text of every accent span, in page order, with Latin digits.
QStringList accents(const QString& src)
{
    static const QRegularExpression span(QStringLiteral("\\{a(?:#[0-9a-fA-F]{6})?:([^{}]*)\\}"));
    QStringList out;
    for (const QRegularExpressionMatch& m : span.globalMatch(src))
        out << latin(m.captured(1));
    return out;
}

// Every number in the text of a page's paragraphs (the tags of its spans left out).
QSet<unsigned> numbers(const QString& src)
{
    static const QRegularExpression tag(QStringLiteral("\\{(?:a(?:#[0-9a-fA-F]{6})?|[a-z]+:[A-Za-z]+|z[0-9]+):"));
    static const QRegularExpression num(QStringLiteral("\\d+"));
    QSet<unsigned> out;
    for (const QString& line : src.split(QLatin1Char('\n'))) {
        if (!QRegularExpression(QStringLiteral("^[TPH] ")).match(line).hasMatch())
            continue;
        for (const QRegularExpressionMatch& m : num.globalMatch(latin(QString(line).remove(tag))))
            out.insert(m.captured().toUInt());
    }
    return out;
}

QStringList table(const QString& name)
{
    QFile f(QStringLiteral(QV_BINARY_DIR "/dta/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

// Line c of the verse-count table is the count of chapter c.
unsigned verses(unsigned chp) { return table(QStringLiteral("qrnChpTtlVer.txt")).value(int(chp)).trimmed().toUInt(); }

// The first verse of juz or page n from its index table (line n: "chapter|verse[|...]"), and
// its last: the verse before the first of n + 1, or the last verse of the last chapter.
QString first(const QStringList& index, int n)
{
    const QStringList f = index.value(n).split(QLatin1Char('|'));
    return f.size() < 2 ? QString() : f[0].trimmed() + QLatin1Char(':') + f[1].trimmed();
}
QString last(const QStringList& index, int n)
{
    if (n + 1 >= index.size())
        return QStringLiteral("114:") + QString::number(verses(114));
    const QStringList f = index.value(n + 1).split(QLatin1Char('|'));
    if (f.size() < 2)
        return {};
    const unsigned c = f[0].toUInt(), v = f[1].trimmed().toUInt();
    return v > 1 ? QString("%1:%2").arg(c).arg(v - 1) : QString("%1:%2").arg(c - 1).arg(verses(c - 1));
}

QString chapterName(unsigned chp, const QString& lng)
{
    QFile f(QStringLiteral(QV_BINARY_DIR "/dta/qrnChp.xml"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader x(&f);
    bool here = false;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (x.name() == QLatin1String("num"))
            here = x.readElementText().toUInt() == chp;
        else if (here && x.name() == lng)
            return x.readElementText();
    }
    return {};
}

// Every help page the app carries, by label ("shw_en").
QStringList labels()
{
    QStringList out;
    for (const QString& f : QDir(QStringLiteral(":/hlp")).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        out << f.chopped(4);
    return out;
}

// What the shipped translations hold beside each verse: the notes after the rule of
// underscores of every entry of every chapter file of both languages, the marker of a
// chapter's introduction aside, and whether any verse carries that marker.
struct Notes {
    bool any = false;         // a note other than the introduction marker
    bool markerFa = false, markerEn = false;
    int files = 0;
};
Notes notes()
{
    static const QRegularExpression rule(QStringLiteral("_{10,}"));
    Notes n;
    for (const char* dir : {"/dta/qrn/", "/dta/qrn/en/"}) {
        const bool en = QByteArray(dir).contains("en");
        for (int c = 1; c <= 114; ++c) {
            QFile f(QStringLiteral(QV_BINARY_DIR) + QLatin1String(dir) + QString::number(c) + QStringLiteral(".txt"));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            ++n.files;
            const QStringList entries = QString::fromUtf8(f.readAll()).split(QLatin1Char('@'));
            for (qsizetype v = 1; v < entries.size(); ++v) {
                const qsizetype at = entries[v].indexOf(rule);
                if (at < 0)
                    continue;
                QString rest = entries[v].mid(at).remove(rule);
                const QString marker = en ? QStringLiteral("[Preface of this chapter]") : QStringLiteral("(پیشگفتار این سوره)");
                if (rest.contains(marker))
                    (en ? n.markerEn : n.markerFa) = true;
                rest.remove(marker);
                if (!rest.trimmed().isEmpty())
                    n.any = true;
            }
        }
    }
    return n;
}

// The translator that the credit at the end of a raw translation table names ("# The
// English translation by Ahmed Ali, ...").
QString translator(const QString& table)
{
    static const QRegularExpression credit(QStringLiteral("^# The \\w+ translation by ([^,]+),"),
                                           QRegularExpression::MultilineOption);
    QFile f(QStringLiteral(QV_BINARY_DIR "/dta/") + table);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return credit.match(QString::fromUtf8(f.readAll())).captured(1);
}

kit::Pad* pad() { return kit::Pad::current(); }

// Home, the chapter list, then the pad (for the verse pad, of a chapter); then the digits,
// each after the one before has let the keys go.
void enter(const QString& id, unsigned chapter, const QString& digits)
{
    Hlp::txt = "selHlp|";
    Mov::fwd("sel1");
    TestApp::run();
    Sel::chpNum = chapter;
    Mov::fwd(id);
    TestApp::run();
    for (QChar d : digits) {
        emit pad()->bdy->dgts->b[d.digitValue()]->down(QPointF());
        TestApp::run(260);
    }
    TestApp::run(600);
}
}

// The example figures of the help pages of the chapter list and the pads, against the data
// tables and against what the pads themselves show.
class TstHlpNav : public QObject {
    Q_OBJECT
private slots:
    void rangePadExample_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("index");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("lng");
        for (const char* l : {"fa", "en"}) {
            QTest::addRow("jozNum_%s", l) << "jozNum" << "qrnSadJoz.txt" << 1 << l;
            QTest::addRow("pgeNum_%s", l) << "pgeNum" << "qrnSadPge.txt" << 3 << l;
        }
    }
    void rangePadExample()
    {
        QFETCH(QString, id);
        QFETCH(QString, index);
        QFETCH(int, digits);
        QFETCH(QString, lng);
        const QStringList ex = accents(page(id + '_' + lng));
        QCOMPARE(ex.size(), 3); // the number, its first verse, its last verse
        const QString& n = ex[0];
        QCOMPARE(n.size(), digits);
        const QStringList idx = table(index);
        QVERIFY(!idx.isEmpty());
        QCOMPARE(ex[1], first(idx, n.toInt()));
        QCOMPARE(ex[2], last(idx, n.toInt()));
        // One example in both languages.
        QCOMPARE(accents(page(id + (lng == "fa" ? "_en" : "_fa"))), ex);

        // The pad shows the same two verses for the same number.
        TestApp app(lng);
        enter(id, 0, n);
        auto* p = static_cast<kit::RangePad*>(pad());
        QCOMPARE(p->entry(), n.toUInt());
        QCOMPARE(p->brdAz->val->text(), ex[1]);
        QCOMPARE(p->brdTa->val->text(), ex[2]);
    }

    void versePadExample_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::newRow("fa") << "fa";
        QTest::newRow("en") << "en";
    }
    void versePadExample()
    {
        QFETCH(QString, lng);
        const QString src = page("verNum_" + lng);
        const QStringList ex = accents(src);
        QCOMPARE(ex.size(), 1); // only the first mention of the number
        const unsigned n = ex[0].toUInt();
        QVERIFY2(n >= 200 && n < 250, qPrintable(ex[0]));
        const unsigned count = verses(2);
        QCOMPARE(count, 286u);
        QVERIFY(numbers(src).contains(count));
        QVERIFY(numbers(src).contains(n));
        const QString name = chapterName(2, lng);
        QVERIFY(!name.isEmpty());
        QVERIFY2(src.contains(name), qPrintable(name));
        // The two languages take different numbers.
        QVERIFY(accents(page(lng == "fa" ? "verNum_en" : "verNum_fa")) != ex);

        TestApp app(lng);
        enter("verNum", 2, ex[0]);
        QCOMPARE(pad()->entry(), n);
    }

    void chapterListFigures_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("fa") << "sel1_fa";
        QTest::newRow("en") << "sel1_en";
    }
    void chapterListFigures()
    {
        // The ranges of the ways (chapters, juz, pages) and the size of the key-verse list.
        QFETCH(QString, label);
        QSet<unsigned> written = numbers(page(label));
        const unsigned chapters = unsigned(table("qrnChpTtlVer.txt").size() - 1);
        const unsigned juz = unsigned(table("qrnSadJoz.txt").size() - 1);
        const unsigned pages = unsigned(table("qrnSadPge.txt").size() - 1);
        QCOMPARE(chapters, 114u);
        for (unsigned n : {1u, chapters, juz, pages}) {
            QVERIFY2(written.contains(n), qPrintable(QString::number(n)));
            written.remove(n);
        }
        QCOMPARE(written.size(), 1);
        const unsigned keyStated = *written.begin();
        int keyVerses = 0;
        for (const QString& l : table("keyVer.txt"))
            keyVerses += l.trimmed().isEmpty() ? 0 : 1;
        QVERIFY2(qAbs(int(keyStated) - keyVerses) <= 10, qPrintable(QString("%1 %2").arg(keyStated).arg(keyVerses)));
    }

    void buttonBands_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("pics"); // band by band, pictures side by side joined by "+"
        const QStringList reader{"topCvr", "bLng", "bNxt+bPrv", "bCar", "bSiz", "bMnu", "bFav", "bMax"};
        const QStringList list{"bSrtL", "bSrtR", "bJoz", "bPge", "bKey"};
        QTest::newRow("shw_fa") << "shw_fa" << reader;
        QTest::newRow("shw_en") << "shw_en" << reader;
        QTest::newRow("sel1_fa") << "sel1_fa" << list;
        QTest::newRow("sel1_en") << "sel1_en" << list;
    }
    void buttonBands()
    {
        // Each button's picture in its own band of two empty paragraphs, in the order of the
        // page, and the line on that button right under it.
        QFETCH(QString, label);
        QFETCH(QStringList, pics);
        const hlp::Page p = hlp::Page::load(label);
        QVERIFY(p.errors.isEmpty());
        QStringList got;
        for (const hlp::Page::Band& b : p.bands) {
            got << b.pics.join('+');
            QCOMPARE(b.count, 2);
            const int next = b.first + b.count;
            QVERIFY2(next < p.paras.size() && !p.paras[next].text.trimmed().isEmpty(), qPrintable(got.last()));
        }
        QCOMPARE(got, pics);
    }

    // What the pages say of the verse text holds for the shipped data: the provisional-translation
    // mark only where tmpEn.txt marks a chapter, footnotes only where a verse has notes, the
    // introduction's marker as the data writes it, and the English translator the data credits.
    void claimsFollowTheData()
    {
        const QStringList tmp = table(QStringLiteral("tmpEn.txt"));
        int marked = 0;
        for (const QString& l : tmp)
            marked += l.trimmed().isEmpty() ? 0 : 1;
        const Notes n = notes();
        QCOMPARE(n.files, 2 * 114);
        const QStringList all = labels();
        QVERIFY(all.size() >= 40);
        for (const QString& label : all) {
            const QString src = page(label);
            QVERIFY2(marked > 0 || !src.contains(QStringLiteral("provisional"), Qt::CaseInsensitive), qPrintable(label));
            for (const QString& w : {QStringLiteral("footnote"), QStringLiteral("پاورقی")})
                QVERIFY2(n.any || !src.contains(w, Qt::CaseInsensitive), qPrintable(label + ": " + w));
        }
        // The reader's pages name the introduction's link as the verse shows it.
        QCOMPARE(page("shw_en").contains("\"[Preface of this chapter]\""), n.markerEn);
        QCOMPARE(page("shw_fa").contains(QStringLiteral("(پیشگفتار این سوره)")), n.markerFa);
        const QString en = translator(QStringLiteral("qrnEnRaw.txt")), fa = translator(QStringLiteral("qrnFaRaw.txt"));
        QCOMPARE(en, QString("Ahmed Ali"));
        QCOMPARE(fa, QString("Mohammad Mahdi Fooladvand"));
        QVERIFY(page("shw_en").contains("The English translation is " + en + "'s"));
        QVERIFY(page("shw_en").contains("Persian translation, in the Persian interface, is " + fa + "'s"));
    }

    // The Persian pages call the reader by one name.
    void oneNameForTheReader()
    {
        const QString name = QStringLiteral("صفحه آیات");
        int naming = 0;
        for (const QString& label : labels()) {
            if (!label.endsWith(QLatin1String("_fa")))
                continue;
            const QString src = page(label);
            for (const QString& other : {QStringLiteral("صفحه‌ی قرآن"), QStringLiteral("صفحه قرآن"), QStringLiteral("صفحه‌ی آیات")})
                QVERIFY2(!src.contains(other), qPrintable(label + ": " + other));
            naming += src.contains(name) ? 1 : 0;
        }
        QVERIFY(naming >= 5);
    }

    void hiddenLinkPlaces_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("places"); // style and text of each link, in page order
        QTest::newRow("shw_en") << "shw_en"
                                << QStringList{"T:Verse ", "H: ", "H::", "H: ", "H::", "H: ", "H::", "H: ", "H::",
                                               "H::", "H: ", "H::"};
        QTest::newRow("sel1_en") << "sel1_en" << QStringList{"T:Chapter List", "P: "};
    }
    void hiddenLinkPlaces()
    {
        // The hidden links to the app's site lie on the title's opening, on the space that opens
        // a heading (or the introduction) and on the colon that closes a heading: nowhere else.
        QFETCH(QString, label);
        QFETCH(QStringList, places);
        const hlp::Page p = hlp::Page::load(label);
        QVERIFY(p.errors.isEmpty());
        QStringList got;
        for (const hlp::Page::Link& l : p.links) {
            QVERIFY(l.hidden);
            QCOMPARE(l.addr, QString("site"));
            const hlp::Page::Para& para = p.paras.at(l.para);
            const QString text = para.text.mid(l.start, l.end - l.start);
            const char kind = para.kind == hlp::Page::Kind::Title ? 'T' : para.kind == hlp::Page::Kind::Head ? 'H' : 'P';
            // At the start of its paragraph, or at its end.
            QVERIFY2(l.start == 0 || l.end == para.text.size(), qPrintable(text));
            got << QString("%1:%2").arg(kind).arg(text);
        }
        QCOMPARE(got, places);
    }
};

QTEST_MAIN(TstHlpNav)
#include "tst_hlp_nav.moc"
