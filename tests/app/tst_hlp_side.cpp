#include "plat/Xml.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// The example figures and the wording that the help pages of packages, settings, news, About,
// note and favourites share with the data set and with the screens they explain.
namespace {
QString page(const QString& label)
{
    QFile f(QStringLiteral(":/hlp/%1.txt").arg(label));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QStringList lines(const QString& path)
{
    QFile f(QStringLiteral(QV_BINARY_DIR "/dta/") + path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n');
}

Xml table(const QString& path)
{
    QFile f(QStringLiteral(QV_BINARY_DIR "/dta/") + path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return Xml::parse(f.readAll());
}

// A text of a screen's table by its path of element names.
QString text(const Xml& e, const QStringList& path) { return e.at(path).text(); }

QString faDigits(QString s)
{
    for (QChar& c : s) {
        if (c >= '0' && c <= '9')
            c = QChar(0x06F0 + (c.unicode() - '0'));
        else if (c == '.')
            c = QChar(0x066B);
        else if (c == '%')
            c = QChar(0x066A);
    }
    return s;
}

// The page's lines of one kind ("H", "T", "P"), their markup taken away: the visible text.
QStringList paragraphs(const QString& src, const QString& kind)
{
    static const QRegularExpression open(QStringLiteral(R"(\{(?:a(?:#[0-9a-fA-F]{6})?|h?link:\w+|f:\w+|z\d+):)"));
    QStringList out;
    for (const QString& l : src.split('\n'))
        if (l.startsWith(kind + ' ')) {
            QString t = l.mid(kind.size() + 1);
            t.remove(open);
            t.remove('}');
            out << t;
        }
    return out;
}

// The texts in accent style on a page.
QStringList accents(const QString& src)
{
    static const QRegularExpression a(QStringLiteral(R"(\{a(?:#[0-9a-fA-F]{6})?:([^{}]*)\})"));
    QStringList out;
    for (auto it = a.globalMatch(src); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

QString chapterName(unsigned c, const QString& lng)
{
    for (const Xml& e : table(QStringLiteral("qrnChp.xml")).children(QStringLiteral("chp")))
        if (e.child(QStringLiteral("num")).text().toUInt() == c)
            return e.child(lng).text();
    return {};
}

// The settings in the order the pages explain them.
const QStringList SETTINGS{"bQry", "bPlayer", "bSize", "bRpt", "bSleep", "bPlyCon", "bTmr"};
}

class TstHlpSide : public QObject {
    Q_OBJECT
private slots:
    // The download example: chapter 14's verses and files, its complete-commentary package size
    // as the panel shows it, and the fraction of chapter 2, in the digits of each language.
    void packageExample()
    {
        const QStringList verses = lines(QStringLiteral("qrnChpTtlVer.txt"));
        const QStringList sizes = lines(QStringLiteral("pkgSizSsn.txt"));
        QVERIFY(verses.size() > 14 && sizes.size() > 14);
        const QString v14 = verses.at(14).trimmed(), v2 = verses.at(2).trimmed(), mb = sizes.at(14).trimmed();
        QCOMPARE(v14, QString("52"));
        QCOMPARE(v2, QString("286"));

        const QString fa = page(QStringLiteral("pkgLst_fa"));
        QVERIFY(!fa.isEmpty());
        const QStringList faWanted{
            QStringLiteral("سوره\u200cی %1 (سوره\u200cی %2)").arg(chapterName(14, "fa"), faDigits("14")),
            QStringLiteral("%1 فایل صوتی برای %1 آیه").arg(faDigits(v14)),
            QStringLiteral("{a#970000:%1}").arg(faDigits("14")),
            QStringLiteral("{a#970000:%1} مگابایت").arg(faDigits(mb)),
            QStringLiteral("%1/%2 کنار سوره\u200cی %3").arg(faDigits("40"), faDigits(v2), chapterName(2, "fa")),
            QStringLiteral("%1 آیه از %2 آیه").arg(faDigits("40"), faDigits(v2))};
        for (const QString& w : faWanted)
            QVERIFY2(fa.contains(w), qPrintable(w));
        QCOMPARE(accents(fa), QStringList({faDigits("14"), faDigits(mb)}));

        const QString en = page(QStringLiteral("pkgLst_en"));
        QVERIFY(!en.isEmpty());
        const QStringList enWanted{QStringLiteral("chapter 14 (%1): %2 audio files").arg(chapterName(14, "en"), v14),
                                   QStringLiteral("its %1 verses").arg(v14), QStringLiteral("until chapter 14 is shown"),
                                   QStringLiteral("%1 MB in this example").arg(mb)};
        for (const QString& w : enWanted)
            QVERIFY2(en.contains(w), qPrintable(w));
        QVERIFY(accents(en).isEmpty());
    }

    // The settings pages head each section with the screen's own label, in the screen's order
    // of explanation, and every choice that they name in accent is one the screen offers.
    void settingsWording_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::newRow("fa") << "fa";
        QTest::newRow("en") << "en";
    }
    void settingsWording()
    {
        QFETCH(QString, lng);
        const Xml stn = table(QStringLiteral("pge/stn/txt.xml"));
        QVERIFY(!stn.isNull());
        const QString src = page("stn_" + lng);
        QVERIFY(!src.isEmpty());
        QStringList labels;
        for (const QString& s : SETTINGS)
            labels << text(stn, {s, "lbl", lng});
        QCOMPARE(paragraphs(src, "H"), labels);

        QStringList choices;
        for (const QString& s : SETTINGS) {
            const Xml b = stn.child(s);
            for (const char* side : {"tlfTextR", "tlfTextL"})
                if (!b.child(side).isNull())
                    choices << text(b, {side, lng});
            for (const Xml& e : b.children())
                if (!e.child("name").isNull())
                    choices << text(e, {"name", lng});
        }
        if (lng == QLatin1String("fa"))
            for (QString& c : choices)
                c = faDigits(c);
        // The Persian page's darker shade marks the word for "by itself", which names no choice.
        QStringList named = accents(src);
        named.removeAll(QStringLiteral("خودبه\u200cخود"));
        QVERIFY(named.size() >= 7);
        for (const QString& a : named)
            QVERIFY2(choices.contains(a), qPrintable(a));
    }

    // The About pages: one section per button of the screen's menu, headed by its label, and the
    // two translators named as the screen's own texts name them.
    void aboutSections_data() { settingsWording_data(); }
    void aboutSections()
    {
        QFETCH(QString, lng);
        const Xml abt = table(QStringLiteral("pge/abt/txt.xml"));
        QVERIFY(!abt.isNull());
        const QString src = page("abt_" + lng);
        QVERIFY(!src.isEmpty());
        QStringList labels;
        for (const char* b : {"bVlt", "bTmr", "bTel", "bEml"})
            labels << text(abt, {"mnu", b, lng});
        QCOMPARE(paragraphs(src, "H"), labels);
        QCOMPARE(paragraphs(src, "T"), QStringList{text(abt, {"ttl", lng})});
        if (lng == QLatin1String("en")) {
            const QString credit = text(abt, {"vlt", "txtDet2", "en"});
            const QString fa = credit.mid(credit.indexOf(':') + 1).trimmed();
            static const QRegularExpression english(QStringLiteral("^English: ([^(\\n]+?) \\("), QRegularExpression::MultilineOption);
            const QString en = english.match(abt.child(QStringLiteral("tlfTra")).text()).captured(1);
            QVERIFY(!fa.isEmpty() && !en.isEmpty());
            const QString named = fa + "'s in Persian and " + en + "'s in English";
            QVERIFY2(src.contains(named), qPrintable(named));
        }
    }

    // The links of About and the podcast of the old sessions belong to the app or to no one:
    // no page gives the translator a channel, and the panel's own caption over its links names
    // the app.
    void channelsAreTheApps()
    {
        for (const char* label : {"abt_fa", "abt_en", "pkgLstSsn_fa", "pkgLstSsn_en", "pkgLst_fa", "pkgLst_en"}) {
            const QString src = page(QString::fromLatin1(label));
            QVERIFY(!src.isEmpty());
            QVERIFY2(!src.contains(QStringLiteral("translator"), Qt::CaseInsensitive) && !src.contains(QStringLiteral("مترجم")), label);
        }
        const Xml abt = table(QStringLiteral("pge/abt/txt.xml"));
        QCOMPARE(text(abt, {"vlt", "txtDet4", "fa"}), QStringLiteral("آشنایی بیشتر با ") + text(abt, {"mnu", "bVlt", "fa"}) + QStringLiteral(" در:"));
        QCOMPARE(text(abt, {"vlt", "txtDet4", "en"}), "More about " + text(abt, {"mnu", "bVlt", "en"}) + " at:");
    }

    // Words the Persian pages and the Persian leaves of the screens' tables write with a
    // half-space (the zero-width non-joiner), never without it or apart.
    void persianHalfSpaces()
    {
        const QStringList wrong{QStringLiteral("فایلهای"), QStringLiteral("بعلاوه"), QStringLiteral("می مانند")};
        QStringList texts;
        for (const QString& f : QDir(QStringLiteral(":/hlp")).entryList({QStringLiteral("*_fa.txt")}, QDir::Files))
            texts << page(f.chopped(4));
        const QDir pge(QStringLiteral(QV_BINARY_DIR "/dta/pge"));
        for (const QString& id : pge.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile f(pge.filePath(id + QStringLiteral("/txt.xml")));
            if (f.open(QIODevice::ReadOnly)) {
                static const QRegularExpression leaf(QStringLiteral("<fa>([^<]*)</fa>"));
                const QString x = QString::fromUtf8(f.readAll());
                for (const QRegularExpressionMatch& m : leaf.globalMatch(x))
                    texts << m.captured(1);
            }
        }
        QVERIFY(texts.size() > 100);
        for (const QString& t : std::as_const(texts))
            for (const QString& w : wrong)
                QVERIFY2(!t.contains(w), qPrintable(w + " in " + t.left(60)));
    }
};

QTEST_MAIN(TstHlpSide)
#include "tst_hlp_side.moc"
