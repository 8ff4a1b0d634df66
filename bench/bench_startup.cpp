// Start-up figures: the time from process start to home shown, against a bare Qt window with
// one text, their ratio, the resident memory at home, and the time of a forward move to a
// screen whose data is held. Runs itself as child processes; prints the figures.
#include "app/App.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "ast/Pth.h"
#include "app/Scr.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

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

int child(int argc, char** argv, bool bare)
{
    QApplication a(argc, argv);
    if (bare) {
        QLabel l(QStringLiteral("Quran"));
        l.resize(480, 800);
        l.show();
        QTimer::singleShot(0, [&l] {
            l.repaint();
            std::printf("shown\n");
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        return a.exec();
    }
    Main m;
    m.resize(480, 800);
    m.show();
    m.start();
    auto report = [&] {
        m.viewport()->repaint(); // shown means drawn
        std::printf("shown\n");
        std::fflush(stdout);
        std::printf("rss %ld\n", rssKb());
        // A forward move to a screen whose data is held, after a first visit loaded it.
        Mov::fwd(QStringLiteral("stn"));
        QTimer::singleShot(50, [] {
            double total = 0;
            const int n = 50;
            for (int k = 0; k < n; ++k) {
                Mov::fwd(QStringLiteral("hme"));
                QElapsedTimer t;
                t.start();
                Mov::fwd(QStringLiteral("stn"));
                const bool born = App::thsPge() && App::thsPge()->isBorn();
                total += t.nsecsElapsed() / 1e6;
                if (!born)
                    std::printf("not shown within the move\n");
            }
            std::printf("move %.3f\n", total / n);
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    };
    QTimer::singleShot(0, [&] {
        Scr* s = App::thsPge();
        if (s && s->isBorn())
            report();
        else if (s)
            QObject::connect(s, &Scr::shown, report);
    });
    return a.exec();
}

struct Run {
    double ms = -1;
    QStringList lines;
};

Run spawn(const QString& mode)
{
    QProcess p;
    QElapsedTimer t;
    Run r;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    t.start();
    p.start(QCoreApplication::applicationFilePath(), {mode});
    while (p.state() != QProcess::NotRunning || p.canReadLine()) {
        if (!p.canReadLine() && !p.waitForReadyRead(10000))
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
    if (argc > 1 && QByteArray(argv[1]) == "--bare")
        return child(argc, argv, true);
    if (argc > 1 && QByteArray(argv[1]) == "--app")
        return child(argc, argv, false);

    QCoreApplication a(argc, argv);
    QTemporaryDir store;
    qputenv("QURANVELUN_STORAGE", store.path().toUtf8());
    qputenv("QURANVELUN_DOCUMENTS", (store.path() + QStringLiteral("/docs")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int rounds = 11;
    QList<double> app, bare;
    QString rss, move;
    for (int i = 0; i < rounds; ++i) {
        const Run b = spawn(QStringLiteral("--bare"));
        const Run r = spawn(QStringLiteral("--app"));
        bare << b.ms;
        app << r.ms;
        for (const QString& l : r.lines) {
            if (l.startsWith(QLatin1String("rss ")))
                rss = l.mid(4);
            if (l.startsWith(QLatin1String("move ")))
                move = l.mid(5);
        }
    }
    std::sort(app.begin(), app.end());
    std::sort(bare.begin(), bare.end());
    const double am = app[rounds / 2], bm = bare[rounds / 2];
    QTextStream out(stdout);
    out << "start to home shown (median of " << rounds << "): " << QString::number(am, 'f', 1) << " ms\n";
    out << "bare Qt window with one text:          " << QString::number(bm, 'f', 1) << " ms\n";
    out << "ratio:                                 " << QString::number(am / bm, 'f', 2) << " (goal 1.5 at most)\n";
    out << "resident memory at home:               " << QString::number(rss.toLong() / 1024.0, 'f', 1)
        << " MB (goal 80 MB at most)\n";
    out << "forward move to a held screen:         " << move << " ms (goal 16 ms at most)\n";
    return 0;
}
