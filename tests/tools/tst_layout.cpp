#include "LayoutCheck.h"
#include "plat/Clip.h"
#include "plat/Fonts.h"
#include "plat/TextField.h"
#include <QDir>
#include <QGraphicsScene>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Every text fits its place, in both languages: the rendering tool's layout check (render
// --check) over every screen in each interface language that reaches it, and over the panels,
// menus, dialogs, pads and pages the tool opens, on the data set the build made; and the check
// itself on small scenes of each fault it finds.
class TstLayout : public QObject {
    Q_OBJECT

    // A one-line field of the scene at (x, y), w by h, in Noto Sans 30.
    static TextField* field(QGraphicsScene& s, const QString& text, qreal x, qreal y, qreal w, qreal h = 50)
    {
        auto* t = new TextField();
        t->setWordWrap(false);
        t->setFamily(Fonts::FRANKLIN);
        t->setFontSize(30);
        t->setSize(w, h);
        t->setPos(x, y);
        t->setText(text);
        s.addItem(t);
        return t;
    }
    // A filled box of the scene.
    static Clip* box(QGraphicsScene& s, const QRectF& r)
    {
        auto* c = new Clip();
        c->setBox(r);
        c->setFill(Qt::darkRed);
        s.addItem(c);
        return c;
    }

    struct Run {
        QString name;
        QStringList args;
    };
    QList<Run> runs;
    QHash<QString, QByteArray> out; // what each run printed
    QHash<QString, int> code;
    QTemporaryDir tmp;

    // The screens each interface language reaches: the Arabic-text, Persian and root searches
    // and the root screen are Persian-interface only, the English search English-interface only.
    static QStringList screens(const QString& lng)
    {
        const QStringList all{"hme", "sel1", "jozNum", "pgeNum", "verNum", "shw", "serWrd", "serShw",
                              "serShwEn", "serShwFa", "serShwInt", "serShwRut", "rutShw", "wrdLst", "wrdShw", "pkgLst",
                              "pkgShw", "favLst", "stn", "nte", "nws", "chpInt", "abt", "hlp"};
        const QStringList faOnly{"serShw", "serShwFa", "serShwRut", "rutShw"};
        QStringList out;
        for (const QString& id : all)
            if (lng == QLatin1String("fa") ? id != QLatin1String("serShwEn") : !faOnly.contains(id))
                out << id;
        return out;
    }

    void add(const QString& lng, const QStringList& look, const QString& id)
    {
        runs.append({lng + QLatin1Char(' ') + look.join(QLatin1Char(' ')) + QLatin1Char(' ') + id,
                     QStringList{"--check", "--lang", lng} + look + QStringList{id}});
    }

private slots:
    // Each kind of fault on a scene of its own, with the field named and the overflow measured;
    // a field clear of everything is no fault.
    void checkFindsEachFault_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("fault"); // the start of the one fault's description, or empty
        QTest::newRow("clear of everything") << 0 << "en" << QString();
        QTest::newRow("cut by its own box") << 1 << "en" << "runs past its box at the right";
        QTest::newRow("too near the edge of its box") << 2 << "en" << "comes too near the left edge of Clip";
        QTest::newRow("across another box's edge") << 3 << "en" << "crosses the edge of Clip";
        QTest::newRow("into another field") << 4 << "en" << "meets";
        QTest::newRow("a panel between them") << 5 << "en" << QString();
        QTest::newRow("past the stage") << 6 << "en" << "runs past the stage";
        QTest::newRow("English in the Persian interface") << 7 << "fa" << "is not in the interface language (Hello)";
        QTest::newRow("Persian in the English interface") << 8 << "en" << "is not in the interface language";
        QTest::newRow("hidden whole under a drawing") << 9 << "en" << QString();
    }
    void checkFindsEachFault()
    {
        QFETCH(int, scene);
        QFETCH(QString, lng);
        QFETCH(QString, fault);
        QVERIFY(Fonts::load());
        QGraphicsScene s(0, 0, 600, 1000);
        switch (scene) {
        case 0:
            box(s, QRectF(100, 100, 300, 80));
            field(s, "Fits", 150, 110, 200);
            break;
        case 1:
            field(s, "A label much too long for its box", 100, 100, 120);
            break;
        case 2:
            box(s, QRectF(100, 100, 300, 80));
            field(s, "Near", 103, 110, 200);
            break;
        case 3:
            box(s, QRectF(100, 100, 60, 80));
            field(s, "Crossing", 120, 150, 200);
            break;
        case 4:
            field(s, "One", 100, 100, 200);
            field(s, "Two", 100, 112, 200);
            break;
        case 5:
            field(s, "Below", 100, 100, 200);
            box(s, QRectF(50, 50, 400, 200));
            field(s, "Above", 150, 110, 200);
            break;
        case 6:
            field(s, "Past", 580, 100, 200);
            break;
        case 7:
            field(s, QString::fromUtf8("سلام Hello"), 100, 100, 300);
            break;
        case 8:
            field(s, QString::fromUtf8("Hello سلام"), 100, 100, 300);
            break;
        case 9:
            field(s, "Hidden", 100, 100, 200);
            box(s, QRectF(50, 50, 400, 200));
            break;
        }
        const QList<LayoutCheck::Fault> faults = LayoutCheck::run(&s, lng);
        QStringList seen;
        for (const LayoutCheck::Fault& f : faults)
            seen << f.text();
        if (fault.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(seen.join('\n')));
            return;
        }
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.first().what.startsWith(fault), qPrintable(seen.join('\n')));
        QVERIFY2(faults.first().field.contains(QLatin1Char('"')), qPrintable(faults.first().field)); // its text
        if (!faults.first().what.contains(QLatin1String("language")))
            QVERIFY(faults.first().units > 0);
    }

    void initTestCase()
    {
        QVERIFY(tmp.isValid());
        const QString news = tmp.filePath("news.txt");
        {
            QFile f(news);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("A new class starts next week: see the site.");
        }
        const QString tone = QStringLiteral(QV_SOURCE_DIR "/tests/fixtures/media/tone20s.mp3");
        for (const QString& lng : {QStringLiteral("fa"), QStringLiteral("en")}) {
            const bool fa = lng == QLatin1String("fa");
            for (const QString& id : screens(lng))
                add(lng, {}, id);
            add(lng, {"--tips"}, "sel1");
            add(lng, {"--tips"}, "shw");
            add(lng, {"--chapter", "114", "--verse", "1"}, "shw"); // the link to the introduction
            add(lng, {"--chapter", "2", "--verse", "264"}, "shw"); // marks the Persian face shapes across words
            add(lng, {"--chapter", "36"}, "chpInt");
            add(lng, {"--audio", tone}, "shw");
            for (const char* look : {"sndSel", "car", "infMnu", "pgeMnu", "txtCpy"})
                add(lng, {"--reader", look}, "shw");
            if (fa)
                add(lng, {"--reader", "wrdMnu"}, "shw");
            add(lng, {"--about", "vlt"}, "abt");
            add(lng, {"--about", "tmr"}, "abt");
            add(lng, {"--news", news}, "hme");
            add(lng, {"--news", news}, "nws");
            add(lng, {"--type", "255"}, "verNum");
            add(lng, {"--type", "25"}, "jozNum");
            add(lng, {"--type", "604"}, "pgeNum");
            add(lng, {"--favs"}, "favLst");
            add(lng, {"--favs", "--ask"}, "favLst");
            for (const char* id : {"pkgLst", "pkgShw"}) {
                add(lng, {"--store", "list"}, id);
                add(lng, {"--store", "list", "--ask"}, id);
            }
            add(lng, {"--store", "choose"}, "pkgLst");
            add(lng, {"--store", "panel"}, "pkgLst");
            add(lng, {"--store", "player"}, "pkgShw");
            // The entry screen with a keyboard up, and result pages with a row selected.
            for (int field = 1; field <= (fa ? 3 : 1); ++field)
                add(lng, {"--select", QString::number(field)}, "serWrd");
            if (fa) {
                add(lng, {"--query", "الله", "--select", "2"}, "serShw");
                add(lng, {"--query", "خدا", "--select", "2"}, "serShwFa");
                add(lng, {"--select", "2"}, "serShwRut");
            } else {
                add(lng, {"--query", "god", "--select", "2"}, "serShwEn");
            }
            add(lng, {"--select", "2"}, "serShwInt");
            // Every help page of the language.
            for (const QString& page : QDir(QStringLiteral(QV_SOURCE_DIR "/src/app/hlp/pages"))
                                           .entryList({QStringLiteral("*_") + lng + QStringLiteral(".txt")}))
                add(lng, {"--help", page.chopped(4 + 3)}, "hlp");
        }
        // A few runs at once: each starts the app on its own.
        QList<QPair<QString, QProcess*>> running;
        qsizetype next = 0;
        while (next < runs.size() || !running.isEmpty()) {
            while (next < runs.size() && running.size() < 3) {
                auto* p = new QProcess(this);
                p->setProcessChannelMode(QProcess::MergedChannels);
                p->start(QStringLiteral(QV_RENDER), runs.at(next).args);
                running.append({runs.at(next).name, p});
                ++next;
            }
            QProcess* p = running.first().second;
            p->waitForFinished(120000);
            out.insert(running.first().first, p->readAll());
            code.insert(running.first().first, p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1);
            delete p;
            running.removeFirst();
        }
    }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("run");
        for (const Run& r : runs)
            QTest::newRow(qPrintable(r.name)) << r.name;
    }
    // Each fault names the screen and look, the field's path and text, and what is wrong with
    // it by how many units.
    void everyTextFits()
    {
        QFETCH(QString, run);
        // The tool's own lines: its faults start with the picture's name, its errors with its own.
        const QString id = run.section(QLatin1Char(' '), -1);
        QStringList faults;
        for (const QString& line : QString::fromUtf8(out.value(run)).split(QLatin1Char('\n')))
            if (line.startsWith(id + QLatin1Char('_')) || line.startsWith(QLatin1String("render: ")))
                faults << line;
        // One line each, whole: a failure message would be cut short.
        for (const QString& f : faults)
            qWarning().noquote() << f;
        QVERIFY2(code.value(run) == 0 && faults.isEmpty(),
                 qPrintable(QStringLiteral("exit %1, %2 faults").arg(code.value(run)).arg(faults.size())));
    }
};

QTEST_MAIN(TstLayout)
#include "tst_layout.moc"
