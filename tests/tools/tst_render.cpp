/*
 * Runs the program at the path QV_RENDER as a child process and judges it from outside, by its
 * exit code, its standard error and the files it leaves. Each row of bad arguments must end in
 * exit code 2, a message that names the culprit and an empty directory; the good command line must
 * end in 0 with one PNG a screen. Both tests write into a temporary directory of their own, which
 * is removed when the test function returns.
 */
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// The screen-rendering tool, run as a program: what it refuses, and the pictures it writes.
class TstRender : public QObject {
    Q_OBJECT

    static int render(const QStringList& args, QByteArray* err = nullptr)
    {
        QProcess p;
        p.start(QStringLiteral(QV_RENDER), args);
        // The time limit of -1 waits for as long as the program runs. A program that cannot be
        // started, or that crashes, gives -1, a value neither test expects, so a crash cannot pass
        // for a refusal.
        if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit)
            return -1;
        if (err)
            *err = p.readAllStandardError();
        return p.exitCode();
    }

private slots:
    void refusesBadArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("why");
        QTest::newRow("no out") << QStringList{"hme"} << QByteArray("--out");
        QTest::newRow("unknown screen") << QStringList{"--out", "@", "hme", "nope"} << QByteArray("no screen nope");
        QTest::newRow("language") << QStringList{"--out", "@", "--lang", "ar"} << QByteArray("--lang");
        QTest::newRow("chapter") << QStringList{"--out", "@", "--chapter", "115"} << QByteArray("--chapter");
        QTest::newRow("verse") << QStringList{"--out", "@", "--verse", "x"} << QByteArray("--verse");
        QTest::newRow("page") << QStringList{"--out", "@", "--page", "0", "serShwEn"} << QByteArray("--page");
        QTest::newRow("drag") << QStringList{"--out", "@", "--drag", "far", "serShwEn"} << QByteArray("--drag");
    }
    void refusesBadArguments()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, why);
        QTemporaryDir dir;
        // The rows are built before the directory exists, so they carry "@" in its place and it is
        // filled in here.
        args.replaceInStrings("@", dir.path());
        QByteArray err;
        QCOMPARE(render(args, &err), 2);
        QVERIFY2(err.contains(why), err.constData());
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    // Each named screen in the language asked, drawn whole: the design space's size, and far
    // more than a plain fill.
    void writesEachScreenAsked()
    {
        QTemporaryDir dir;
        QCOMPARE(render({"--out", dir.path(), "--lang", "en", "--chapter", "1", "--verse", "7", "hme", "shw"}), 0);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"hme_en.png", "shw_en.png"}));
        for (const QString& name : {QString("hme_en.png"), QString("shw_en.png")}) {
            const QImage img(dir.filePath(name));
            QCOMPARE(img.size(), QSize(600, 1000));
            QSet<QRgb> colours;
            // A step of 7 pixels each way samples 86 by 143 points, 12298 of the 600000, enough to
            // tell a drawn screen from a fill.
            for (int y = 0; y < img.height(); y += 7)
                for (int x = 0; x < img.width(); x += 7)
                    colours.insert(img.pixel(x, y));
            QVERIFY2(colours.size() > 20, qPrintable(name));
        }
    }
};

QTEST_MAIN(TstRender)
#include "tst_render.moc"
