#include "TestApp.h"
#include "app/Btn.h"
#include "app/Mov.h"
#include "app/Scr.h"
#include "app/hlp/Hlp.h"
#include "app/hlp/Sharh.h"
#include "app/kit/Hdr.h"
#include "app/kit/SerFrm.h"
#include "app/serWrd/SerWrd.h"
#include "ast/Dta.h"
#include "ast/Rut.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "ast/Wrd.h"
#include "plat/Txt.h"
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// The search, root and key-word help pages: each screen's help button opens its own page, each
// example query, run through the real search, finds what its page says it finds, and the
// key-word example is one line of the key-word table, the same on both pages.
namespace {
// The header help button of the current screen.
Btn* helpButton()
{
    Scr* s = TestApp::cur();
    if (auto* e = dynamic_cast<serWrd::SerWrd*>(s))
        return e->bHlp;
    if (auto* f = dynamic_cast<kit::SerFrm*>(s))
        return f->helpBtn;
    QList<QGraphicsItem*> todo = s ? s->childItems() : QList<QGraphicsItem*>();
    while (!todo.isEmpty()) {
        QGraphicsItem* it = todo.takeFirst();
        if (auto* b = dynamic_cast<kit::BHlp*>(it))
            return b;
        todo << it->childItems();
    }
    return nullptr;
}

QString page(const QString& label)
{
    QFile f(QStringLiteral(":/hlp/") + label + QStringLiteral(".txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QStringList table(const QString& name)
{
    QFile f(QStringLiteral(QV_BINARY_DIR "/dta/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return Txt::utf8(f.readAll()).split(QLatin1Char('\n'));
}

// The page's paragraph lines (comments and directives left out).
QStringList paragraphs(const QString& src)
{
    QStringList out;
    for (const QString& l : src.split(QLatin1Char('\n')))
        if (!l.startsWith(QLatin1Char('#')) && !l.startsWith(QLatin1Char('@')))
            out.append(l);
    return out;
}

// A line's text as shown: the markup of spans dropped, their text kept.
QString shown(QString l)
{
    static const QRegularExpression open(QStringLiteral("\\{(a(#[0-9a-fA-F]{6})?|f:\\w+|z\\d+|h?link:\\w+):"));
    static const QRegularExpression gap(QStringLiteral("\\{gap:\\w+:\\d+\\}"));
    l.remove(gap);
    l.remove(open);
    l.remove(QLatin1Char('}'));
    return l;
}

// The texts of the accent spans of a line, innermost text of each, in order.
QStringList accents(const QString& l)
{
    static const QRegularExpression a(QStringLiteral("\\{a(?:#[0-9a-fA-F]{6})?:((?:[^{}]|\\{[^{}]*\\})*)\\}"));
    QStringList out;
    for (auto it = a.globalMatch(l); it.hasNext();)
        out.append(shown(it.next().captured(1)));
    return out;
}

QString latinDigits(QString s)
{
    for (QChar& c : s)
        if (c.unicode() >= 0x06F0 && c.unicode() <= 0x06F9)
            c = QChar('0' + (c.unicode() - 0x06F0));
    return s;
}

// The words of a text: its runs of letters.
QStringList words(const QString& s)
{
    QStringList out;
    QString w;
    for (QChar c : s + QLatin1Char(' ')) {
        if (c.isLetter()) {
            w += c;
        } else if (!w.isEmpty()) {
            out.append(w);
            w.clear();
        }
    }
    return out;
}
}

class TstHlpSer : public QObject {
    Q_OBJECT
private slots:
    void init() { TestEnv::resetHolders(); }

    void helpButtonOpensThePage_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QStringList>("path");
        const QStringList both{"serWrd", "serShw", "serShwFa", "serShwInt", "wrdLst"};
        for (const QString& id : both)
            for (const char* lng : {"fa", "en"})
                QTest::newRow(qPrintable(id + "_" + lng)) << QString(lng) << QStringList{id};
        QTest::newRow("serShwEn_en") << "en" << QStringList{"serShwEn"};
        QTest::newRow("rutShw_fa") << "fa" << QStringList{"rutShw"};
        QTest::newRow("serShwRut_fa") << "fa" << QStringList{"rutShw", "serShwRut"};
        QTest::newRow("wrdShw_fa") << "fa" << QStringList{"wrdLst", "wrdShw"};
        QTest::newRow("wrdShw_en") << "en" << QStringList{"wrdLst", "wrdShw"};
    }
    // Each screen's own page, in the interface language, with no fallback.
    void helpButtonOpensThePage()
    {
        QFETCH(QString, lng);
        QFETCH(QStringList, path);
        TestApp app(lng);
        Sel::serTxt = QStringLiteral("الله");
        Sel::serTxtFa = QStringLiteral("خدا");
        Sel::serTxtEn = QStringLiteral("allah");
        Sel::serTxtRut = QStringLiteral("کتب");
        Sel::chpNum = Sel::verNum = 1;
        Sel::wrdNum = 1;
        Ser::wrdNum = 1;
        for (const QString& id : path) {
            Mov::fwd(id);
            TestApp::run(1500);
        }
        QCOMPARE(TestApp::curId(), path.last());
        Btn* b = helpButton();
        QVERIFY(b && b->isVisible());
        emit b->down(QPointF());
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("hlp"));
        auto* h = dynamic_cast<hlp::Hlp*>(TestApp::cur());
        QVERIFY(h);
        QCOMPARE(h->sharh->label, path.last() + QLatin1Char('_') + lng);
    }

    // The three examples of the Persian search-entry page: the query of each (set in the title
    // face), its kind, and what its result line names.
    void searchExamples()
    {
        Dta::qrnSerAry = table(QStringLiteral("qrnSer.txt"));
        Dta::qrnFaRaw = table(QStringLiteral("qrnFaRaw.txt"));
        Dta::rutRef = table(QStringLiteral("rutRef.txt"));
        QVERIFY(Dta::qrnSerAry.size() > int(Ser::qrnTtlVer) && Dta::qrnFaRaw.size() >= int(Ser::qrnTtlVer));
        QVERIFY(!Dta::rutRef.isEmpty());
        const QStringList lines = paragraphs(page(QStringLiteral("serWrd_fa")));
        QVERIFY(!lines.isEmpty());
        static const QRegularExpression query(QStringLiteral("\\{f:titr:([^{}]+)\\}"));
        QList<int> at;
        QStringList queries;
        for (int i = 0; i < lines.size(); ++i)
            if (const auto m = query.match(lines[i]); m.hasMatch()) {
                at.append(i);
                queries.append(m.captured(1));
            }
        QCOMPARE(queries.size(), 3);
        for (int i : at)
            QVERIFY(i + 1 < lines.size() && lines[i + 1].startsWith(QStringLiteral("P ")));

        // Arabic: two words joined and a third apart; the result line accents the terms.
        QString ar = kit::SerFrm::persianLetters(queries[0]);
        QVERIFY(ar.contains(QLatin1Char('_')) && ar.contains(QLatin1Char(' ')));
        const QStringList arTerms = Ser::getTrm(ar);
        QCOMPARE(arTerms.size(), 2);
        QVERIFY(!Ser::find(arTerms).isEmpty());
        const QStringList arShown = accents(lines[at[0] + 1]);
        for (const QString& t : arTerms)
            QVERIFY2(arShown.contains(t), qPrintable(t));

        // Persian: a whole word between underscores, which the search finds on its own.
        QString fa = queries[1];
        QVERIFY(fa.startsWith(QLatin1Char('_')) && fa.endsWith(QLatin1Char('_')));
        const QStringList faTerms = Ser::getTrm(fa);
        QCOMPARE(faTerms.size(), 1);
        QVERIFY(!Ser::findFa(faTerms).isEmpty());
        QVERIFY(accents(lines[at[1] + 1]).contains(faTerms[0].trimmed()));

        // Root: a root of the dictionary, no underscore; the five forms its result line names
        // are forms of that root, and the root search finds verses for them.
        const QString root = queries[2];
        QCOMPARE(root.size(), 3);
        QVERIFY(!root.contains(QLatin1Char('_')));
        QVERIFY(Rut::contains(root));
        const QStringList all = Rut::getWrds(root).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QStringList forms;
        for (const QString& w : words(shown(lines[at[2] + 1])))
            if (w.contains(root))
                forms.append(w);
        QCOMPARE(forms.size(), 5);
        int prefixed = 0, suffixed = 0;
        for (const QString& f : forms) {
            QVERIFY2(all.contains(f), qPrintable(f));
            prefixed += f.startsWith(root) ? 0 : 1;
            suffixed += f.startsWith(root) && f.size() > root.size() ? 1 : 0;
        }
        QCOMPARE(prefixed, 4);
        QCOMPARE(suffixed, 1);
        const Ser::Forms found = Ser::findRut(Ser::rutTrm(forms.join(QLatin1Char(' '))));
        QVERIFY(!found.verIds.isEmpty());
        QCOMPARE(QSet<QString>(found.forms.begin(), found.forms.end()).size(), 5);
    }

    // The key-word example: one line of the key-word table, its fields as each page shows
    // them, the same word, count and verse on both pages.
    void keyWordExample()
    {
        const QStringList table = Wrd::lines(Txt::utf8([] {
            QFile f(QStringLiteral(QV_BINARY_DIR "/dta/qrnWrd.txt"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }()));
        QVERIFY(!table.isEmpty());
        QStringList fa, en;
        for (const QString& l : paragraphs(page(QStringLiteral("wrdShw_fa"))))
            fa += accents(l);
        for (const QString& l : paragraphs(page(QStringLiteral("wrdShw_en"))))
            en += accents(l);
        // Persian: the word, its root, the count, the related word, the verse.
        QCOMPARE(fa.size(), 5);
        // English: the root, the count, the related word, the verse.
        QCOMPARE(en.size(), 4);
        QStringList f;
        for (const QString& l : table)
            if (l.section(QLatin1Char('@'), 0, 0) == fa[0])
                f = l.split(QLatin1Char('@'));
        QVERIFY2(f.size() == Wrd::FIELDS, qPrintable(fa[0]));
        QCOMPARE(fa[1], f[2]);
        QCOMPARE(latinDigits(fa[2]), f[4]);
        QCOMPARE(fa[3], f[5]);
        QCOMPARE(latinDigits(fa[4]), f[7]);
        QVERIFY(shown(page(QStringLiteral("wrdShw_en"))).contains(QStringLiteral("key word ") + f[1]));
        QCOMPARE(en[0], f[3]);
        QCOMPARE(en[1], f[4]);
        QCOMPARE(en[2], f[6]);
        QCOMPARE(en[3], f[7]);
    }

    // The key-word list pages: the total and the size of the second set.
    void keyWordListFigures()
    {
        const QStringList table = Wrd::lines(Txt::utf8([] {
            QFile f(QStringLiteral(QV_BINARY_DIR "/dta/qrnWrd.txt"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }()));
        const int total = int(table.size());
        QCOMPARE(total % 2, 0);
        static const QRegularExpression number(QStringLiteral("\\d+"));
        QList<int> en;
        for (auto it = number.globalMatch(shown(page(QStringLiteral("wrdLst_en")))); it.hasNext();)
            en.append(it.next().captured().toInt());
        QCOMPARE(en, (QList<int>{total, total / 2, total / 2}));
        QStringList fa;
        for (const QString& l : paragraphs(page(QStringLiteral("wrdLst_fa"))))
            fa += accents(l);
        QCOMPARE(fa.size(), 1);
        QCOMPARE(latinDigits(fa[0]).toInt(), total / 2);
    }
};

QTEST_MAIN(TstHlpSer)
#include "tst_hlp_ser.moc"
