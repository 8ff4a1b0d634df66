// Offline package figures, on the system's clock, against a server on this machine (the
// tests' TestHttpServer, on the app's own thread):
// - a package download of 20 verse files of 100 KB through the package store, against curl
//   fetching the same 20 files over one connection in the same run; the ratio of the package
//   download's throughput to curl's (the goal: at least 0.8);
// - the saved-package list over 114 packages: the listing of the store and one drawing of the
//   screen (the goal: at most 50 ms).
// Every figure is the median of the runs shown. Nothing is touched but 127.0.0.1.
// Run: build/bench/bench_pkg (a few seconds).
#include "TestApp.h"
#include "TestHttpServer.h"
#include "app/App.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "app/pkgLst/PkgLst.h"
#include "ast/Fil.h"
#include "ast/Pkg.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "plat/FileIo.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int FILES = 20;
constexpr int SIZE = 100 * 1024;
constexpr int RUNS = 5;
// Chapter 20 has 135 verses: its first 20 are fetched, the rest stay on the store's side.
constexpr unsigned CHP = 20;

// Runs the event loop until the test holds, looking every millisecond (QTest::qWaitFor sleeps
// between its looks, which would stall the server that shares this thread).
template <typename F>
bool waitUntil(F test, int ms)
{
    QEventLoop loop;
    QTimer look;
    look.setInterval(1);
    QElapsedTimer t;
    t.start();
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (test() || t.elapsed() > ms)
            loop.quit();
    });
    look.start();
    if (!test())
        loop.exec();
    return test();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

QString path(int v) { return QStringLiteral("/kestrano/MP3/ssn/020/020_%1.mp3").arg(v, 3, 10, QChar('0')); }

// The package store's download of the 20 files; every other verse of the chapter is present.
double packageRun()
{
    const QString folder = Fil::audioRoot() + QStringLiteral("taf020/");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (int v = FILES + 1; v <= 135; ++v) {
        QFile f(folder + QStringLiteral("020_%1.mp3").arg(v, 3, 10, QChar('0')));
        if (f.open(QIODevice::WriteOnly))
            f.write(TestEnv::mp3Like(2000, 'p'));
    }
    Sel::pkgNum = CHP;
    Pkg::dwnTyp = Snd::TYPE_TAF;
    QElapsedTimer t;
    t.start();
    Pkg::stpDwn(false);
    Pkg::tryToDownload();
    const bool ended = waitUntil([] { return !Pkg::running(); }, 60000);
    FileIo::waitIdle();
    const bool whole = QFileInfo(folder + QStringLiteral("020_001.mp3")).size() == SIZE;
    return ended && whole ? double(t.nsecsElapsed()) / 1e6 : -1;
}

double curlRun(const QString& base)
{
    QStringList args{QStringLiteral("-s"), QStringLiteral("--fail")};
    for (int v = 1; v <= FILES; ++v)
        args << QStringLiteral("-o") << QStringLiteral("/dev/null") << base + path(v).mid(1);
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("curl"), args);
    const bool ended = waitUntil([&] { return p.state() == QProcess::NotRunning; }, 60000);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    return ended && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? ms : -1;
}
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QURANVELUN_NATIVE_PLAYER", "0");
    QApplication a(argc, argv);
    TestHttpServer srv;
    if (!srv.start()) {
        std::fprintf(stderr, "bench_pkg: no server\n");
        return 1;
    }
    qputenv("QURANVELUN_AUDIO", srv.base().toUtf8());
    qputenv("QURANVELUN_AUDIO_TAF_FALLBACK", srv.base().toUtf8());
    QByteArray body = TestEnv::mp3Like(SIZE, 'a');
    for (int i = 61; i < SIZE; i += 61)
        body[i] = char('0' + i % 10);
    for (int v = 1; v <= FILES; ++v)
        srv.put(path(v), body);

    int rc = 0;
    {
        TestApp app(QStringLiteral("en"));
        std::vector<double> pkg, curl;
        for (int r = 0; r < RUNS; ++r) {
            const double d = packageRun();
            if (d < 0) {
                std::fprintf(stderr, "bench_pkg: the package download did not end whole\n");
                rc = 1;
                break;
            }
            pkg.push_back(d);
            const double c = curlRun(srv.base());
            if (c < 0) {
                std::fprintf(stderr, "bench_pkg: curl failed\n");
                rc = 1;
                break;
            }
            curl.push_back(c);
        }
        if (!rc) {
            const double mb = double(FILES) * SIZE / (1024.0 * 1024.0);
            const double p = median(pkg), c = median(curl);
            std::printf("package download, %d files of %d KB: median %.1f ms (%.1f MB/s)\n", FILES, SIZE / 1024, p,
                        mb / (p / 1000));
            std::printf("curl, the same files:                median %.1f ms (%.1f MB/s)\n", c, mb / (c / 1000));
            std::printf("throughput ratio (package / curl):   %.2f (goal: at least 0.80)\n", c / p);
        }

        // The list over 114 packages: the listing and one drawing.
        QDir(Fil::audioRoot()).removeRecursively();
        for (unsigned c = 1; c <= 114; ++c) {
            const QString folder = Fil::audioRoot() + QStringLiteral("ver%1/").arg(c, 3, 10, QChar('0'));
            QDir().mkpath(folder);
            for (int v = 1; v <= 3; ++v) {
                QFile f(folder + QStringLiteral("%1_%2.mp3").arg(c, 3, 10, QChar('0')).arg(v, 3, 10, QChar('0')));
                if (f.open(QIODevice::WriteOnly))
                    f.write(QByteArray(800, 'v'));
            }
        }
        Mov::fwd(QStringLiteral("pkgLst"));
        TestApp::run(1000);
        auto* s = pkgLst::PkgLst::current();
        if (!s) {
            std::fprintf(stderr, "bench_pkg: the list did not open\n");
            return 1;
        }
        std::vector<double> list, draw;
        QImage img(600, 1000, QImage::Format_ARGB32_Premultiplied);
        for (int r = 0; r < RUNS * 2; ++r) {
            QElapsedTimer t;
            t.start();
            Pkg::setLst();
            s->update();
            list.push_back(double(t.nsecsElapsed()) / 1e6);
            t.restart();
            QPainter p(&img);
            Main::i->scene()->render(&p, QRectF(0, 0, 600, 1000), QRectF(0, 0, 600, 1000));
            p.end();
            draw.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::printf("package list of %u packages: listing and update median %.2f ms, drawing median %.2f ms, "
                    "together %.2f ms (goal: at most 50 ms)\n",
                    Pkg::ttlFol, median(list), median(draw), median(list) + median(draw));
    }
    return rc;
}
