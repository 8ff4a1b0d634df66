// Start-up figures. The app and a bare Qt window (bench_startup_bare, a program that links Qt
// alone) are started as whole processes in turn, each timed from its start to its first window
// paint processed (for the app: the first paint after home is shown); then their ratio, the
// resident memory at home read after that paint, and the forward move to a screen whose data
// is held, from the move to the first paint after the screen shows. Storage is a fresh
// temporary folder.
#include "BenchEnv.h"
#include "Figure.h"
#include "PaintWait.h"
#include "ScreenDrawn.h"
#include "Spin.h"
#include "app/App.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "app/Scr.h"
#include "plat/FontWarmUp.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {
long rssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

int app(int argc, char** argv)
{
    // The app's own start, as its main makes it.
    FontWarmUp::start();
    QApplication a(argc, argv);
    Main m;
    m.resize(480, 800);
    PaintWait paint(m.viewport());
    m.show();
    m.start();
    bool drawn = false;
    auto arm = [&] { paint.arm([&drawn] { drawn = true; }); };
    Scr* home = App::thsPge();
    if (!home)
        return 1;
    if (home->isBorn())
        arm();
    else
        QObject::connect(home, &Scr::shown, home, arm, Qt::SingleShotConnection);
    if (!Spin::until([&drawn] { return drawn; }))
        return 1;
    std::printf("shown\n");
    std::fflush(stdout);
    std::printf("rss %ld\n", rssKb());

    // A forward move to a screen whose data is held, after a first visit loaded it.
    ScreenDrawn drawnAfter(&m);
    drawnAfter.time([] { Mov::fwd(QStringLiteral("stn")); });
    Spin::settle(200);
    std::vector<double> moves;
    for (int k = 0; k < 30; ++k) {
        drawnAfter.time([] { Mov::fwd(QStringLiteral("hme")); });
        Spin::settle(20);
        moves.push_back(drawnAfter.time([] { Mov::fwd(QStringLiteral("stn")); }));
        Spin::settle(20);
    }
    std::printf("move %.3f\n", Figure::median(moves));
    std::fflush(stdout);
    return 0;
}

struct Run {
    double ms = -1;
    QStringList lines;
};

Run spawn(const QString& program, const QStringList& args)
{
    QProcess p;
    QElapsedTimer t;
    Run r;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    t.start();
    p.start(program, args);
    while (p.state() != QProcess::NotRunning || p.canReadLine()) {
        if (!p.canReadLine() && !p.waitForReadyRead(20000))
            break;
        while (p.canReadLine()) {
            const QString l = QString::fromUtf8(p.readLine()).trimmed();
            if (l == QLatin1String("shown") && r.ms < 0)
                r.ms = t.nsecsElapsed() / 1e6;
            r.lines << l;
        }
    }
    p.waitForFinished();
    return r;
}
}

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--app")
        return app(argc, argv);

    QCoreApplication a(argc, argv);
    QTemporaryDir store;
    BenchEnv::set(store.path());
    const QString bare = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_startup_bare");
    const int rounds = 11;
    std::vector<double> appMs, bareMs, rss, move;
    for (int i = 0; i < rounds; ++i) {
        const Run b = spawn(bare, {});
        // Each start of the app on storage as at a first launch.
        QDir(store.path()).removeRecursively();
        QDir().mkpath(store.path());
        const Run r = spawn(QCoreApplication::applicationFilePath(), {QStringLiteral("--app")});
        if (b.ms >= 0)
            bareMs.push_back(b.ms);
        if (r.ms >= 0)
            appMs.push_back(r.ms);
        for (const QString& l : r.lines) {
            if (l.startsWith(QLatin1String("rss ")))
                rss.push_back(l.mid(4).toDouble() / 1024.0);
            if (l.startsWith(QLatin1String("move ")))
                move.push_back(l.mid(5).toDouble());
        }
    }
    Figure::line(QStringLiteral("Start-up, %1 starts of each program in turn").arg(rounds));
    const QString start = QStringLiteral("from the process's start to its first window paint processed");
    Figure::print(QStringLiteral("start to home drawn"), appMs, -1, start + QStringLiteral(" after home is shown"));
    Figure::print(QStringLiteral("bare Qt window with one text"), bareMs, -1, start);
    const double ratio = Figure::median(appMs) / Figure::median(bareMs);
    Figure::line(QStringLiteral("ratio of the medians: %1 (goal 1.5 at most: %2)")
                     .arg(ratio, 0, 'f', 2)
                     .arg(ratio <= 1.5 ? QStringLiteral("met") : QStringLiteral("MISSED")));
    const double mb = Figure::median(rss);
    Figure::line(QStringLiteral("resident memory at home: median %1 MB (goal 80 MB at most: %2)")
                     .arg(mb, 0, 'f', 1)
                     .arg(mb >= 0 && mb <= 80 ? QStringLiteral("met") : QStringLiteral("MISSED")));
    Figure::line(QStringLiteral("    read after home's first paint"));
    Figure::print(QStringLiteral("forward move to a held screen (the medians of the starts)"), move, 16,
                  QStringLiteral("from Mov::fwd to settings (visited before) to the first window paint processed "
                                 "after it is shown; 30 moves a start"));
    return 0;
}
