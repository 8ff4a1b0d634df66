#include "plat/FontWarmUp.h"
#include "plat/Fonts.h"
#include <QCoreApplication>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QProcess>
#include <QRawFont>
#include <QTextLayout>
#include <cstdio>

// The font configuration read on a thread from the process's start, as the app's main starts
// it: the texts laid out after it draw with the embedded faces, a second start or wait changes
// nothing, and a program that ends while the reading still runs ends cleanly. Own main: the
// reading starts before the application object.
namespace {
QString drawnFamily(const QString& family, const QString& text)
{
    QTextLayout layout(text, Fonts::font(family, 40));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.isEmpty() ? QString() : runs.first().rawFont().familyName();
}

int fail(const char* what)
{
    std::fprintf(stderr, "FAIL: %s\n", what);
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    // The child run: the reading starts and the program ends at once, before it is done.
    if (argc > 1 && QByteArray(argv[1]) == "--end-at-once") {
        FontWarmUp::start();
        return 0;
    }

    FontWarmUp::start();
    FontWarmUp::start();
    QGuiApplication app(argc, argv);
    const QString persian = drawnFamily(Fonts::TITR, QStringLiteral("قرآن"));
    const QString english = drawnFamily(Fonts::FRANKLIN, QStringLiteral("Quran"));
    FontWarmUp::wait();
    FontWarmUp::wait();
    if (persian != QLatin1String("Titr") || english != QLatin1String("Noto Sans")) {
        std::fprintf(stderr, "drawn with \"%s\" and \"%s\"\n", qPrintable(persian), qPrintable(english));
        return fail("the texts after the reading do not draw with the embedded faces");
    }

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--end-at-once")});
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return fail("a program that ends while the reading runs does not end cleanly");
    std::printf("PASS: the fonts read early draw the texts, and an early end is clean\n");
    return 0;
}
