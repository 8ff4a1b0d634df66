// Offline package figures, on the system's clock, against a test server on this machine that
// runs in a process of its own (this program, started with --serve):
// - a package download of 20 verse files through the package store against curl fetching the
//   same 20 files into a folder on the same disk (one -o per file), in turns, for files of
//   100 KB and of 600 KB (each starting like an MP3: an ID3 tag and MPEG frames); the figure is
//   curl's whole time divided by the package's (the goal: at least 0.8);
// - the saved-package list over 114 full packages (every verse of the Quran, 6,236 files):
//   from the move to the list to the first window paint processed after it is shown (the goal:
//   at most 50 ms).
// Nothing is touched but 127.0.0.1 and temporary folders. Run: build/bench/bench_pkg.
#include "Figure.h"
#include "ScreenDrawn.h"
#include "Spin.h"
#include "TestApp.h"
#include "TestHttpServer.h"
#include "app/App.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "app/pkgLst/PkgLst.h"
#include "ast/Fil.h"
#include "ast/Pkg.h"
#include "ast/Qrn.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "plat/Clock.h"
#include "plat/FileIo.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <cstdio>
#include <vector>

namespace {
constexpr int FILES = 20;
constexpr int RUNS = 5;
// Chapter 20 has 135 verses: its first 20 are fetched, the rest stay present in the store.
constexpr unsigned CHP = 20;

// A body that starts like an MP3 file: an ID3v2 tag of 16 bytes of padding, then 128 kbit/s
// 44.1 kHz MPEG-1 layer III frames (417 bytes each) of changing filler.
QByteArray mp3(qsizetype size, char fill)
{
    QByteArray b("ID3\x04\x00\x00\x00\x00\x00\x10", 10);
    b += QByteArray(16, '\0');
    const QByteArray head("\xFF\xFB\x90\x64", 4);
    int k = 0;
    while (b.size() < size) {
        QByteArray frame = head + QByteArray(417 - 4, fill);
        for (qsizetype i = 4; i < frame.size(); i += 37)
            frame[i] = char('0' + (k + i) % 10);
        b += frame;
        ++k;
    }
    b.truncate(size);
    return b;
}

QString urlPath(unsigned v) { return QUrl(Pkg::address(Snd::TYPE_TAF, CHP, v, false)).path(); }

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The package store's download of the 20 files, from its start to the loop's end with every
// file written; every other verse of the chapter is present.
double packageRun(qsizetype size)
{
    const QString folder = Fil::audioRoot() + Pkg::folderFor(Snd::TYPE_TAF, CHP) + QLatin1Char('/');
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (unsigned v = FILES + 1; v <= Qrn::ttlVer(CHP); ++v)
        writeFile(folder + QStringLiteral("020_%1.mp3").arg(v, 3, 10, QChar('0')), mp3(2000, 'p'));
    Sel::pkgNum = CHP;
    Pkg::dwnTyp = Snd::TYPE_TAF;
    Pkg::stpDwn(false);
    QElapsedTimer t;
    t.start();
    Pkg::tryToDownload();
    const bool ended = Spin::until([] { return !Pkg::running(); }, 60000);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    FileIo::waitIdle();
    bool whole = ended;
    for (int v = 1; v <= FILES; ++v)
        whole = whole && QFileInfo(folder + QStringLiteral("020_%1.mp3").arg(v, 3, 10, QChar('0'))).size() == size;
    return whole ? ms : -1;
}

// curl fetching the same files, each written into a folder beside the audio store.
double curlRun(const QString& base, const QString& folder, qsizetype size)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QStringList args{QStringLiteral("-s"), QStringLiteral("--fail")};
    for (int v = 1; v <= FILES; ++v)
        args << QStringLiteral("-o") << folder + QStringLiteral("/%1.mp3").arg(v) << base + urlPath(unsigned(v)).mid(1);
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("curl"), args);
    const bool ended = Spin::until([&p] { return p.state() == QProcess::NotRunning; }, 60000);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (!ended || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    return QFileInfo(folder + QStringLiteral("/%1.mp3").arg(FILES)).size() == size ? ms : -1;
}

// The server's own process: serves the folder until its input closes.
int serve(int argc, char** argv)
{
    QCoreApplication a(argc, argv);
    TestHttpServer srv;
    if (argc < 3 || !srv.start())
        return 1;
    srv.setRoot(QString::fromLocal8Bit(argv[2]));
    std::printf("%s\n", qPrintable(srv.base()));
    std::fflush(stdout);
    return a.exec();
}
}

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--serve")
        return serve(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QURANVELUN_NATIVE_PLAYER", "0");
    QApplication a(argc, argv);

    TestApp app(QStringLiteral("en"), false);
    const QString served = app.env.documents() + QStringLiteral("/served");
    QDir().mkpath(served);
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--serve"), served});
    if (!server.waitForReadyRead(10000)) {
        std::fprintf(stderr, "bench_pkg: no server\n");
        return 1;
    }
    const QByteArray base = server.readLine().trimmed();
    qputenv("QURANVELUN_AUDIO", base);
    qputenv("QURANVELUN_AUDIO_TAF_FALLBACK", base);
    Clock::setManual(false);
    app.start();
    Spin::settle(300);

    int rc = 0;
    Figure::line(QStringLiteral("Package download against curl, %1 files, %2 turns each, the server in its own "
                                "process").arg(FILES).arg(RUNS));
    Figure::line(QStringLiteral("    package: from Pkg::tryToDownload to the loop's end with every file written; "
                                "curl: from its start to its exit, each file written with -o into a folder on the "
                                "same disk"));
    for (const qsizetype size : {qsizetype(100 * 1024), qsizetype(600 * 1024)}) {
        for (unsigned v = 1; v <= FILES; ++v)
            writeFile(served + urlPath(v), mp3(size, char('a' + v % 26)));
        std::vector<double> pkg, curl;
        for (int r = 0; r < RUNS && !rc; ++r) {
            const double c = curlRun(QString::fromLatin1(base), app.env.documents() + QStringLiteral("/curl"), size);
            const double d = packageRun(size);
            if (d < 0 || c < 0) {
                std::fprintf(stderr, "bench_pkg: %s\n", d < 0 ? "the package download did not end whole" : "curl failed");
                rc = 1;
                break;
            }
            pkg.push_back(d);
            curl.push_back(c);
        }
        if (rc)
            break;
        const double mb = double(FILES) * double(size) / (1024.0 * 1024.0);
        const double p = Figure::median(pkg), c = Figure::median(curl);
        Figure::line(QStringLiteral("  %1 KB files: package median %2 ms (%3 MB/s; runs %4), curl median %5 ms (%6 MB/s; "
                                    "runs %7)")
                         .arg(size / 1024)
                         .arg(p, 0, 'f', 1)
                         .arg(mb / (p / 1000), 0, 'f', 1)
                         .arg([&] { QStringList s; for (double x : pkg) s << QString::number(x, 'f', 1); return s.join(' '); }())
                         .arg(c, 0, 'f', 1)
                         .arg(mb / (c / 1000), 0, 'f', 1)
                         .arg([&] { QStringList s; for (double x : curl) s << QString::number(x, 'f', 1); return s.join(' '); }()));
        Figure::line(QStringLiteral("  %1 KB files: curl / package, whole download times: %2 (goal at least 0.80: %3)")
                         .arg(size / 1024)
                         .arg(c / p, 0, 'f', 2)
                         .arg(c / p >= 0.8 ? QStringLiteral("met") : QStringLiteral("MISSED")));
    }
    server.closeWriteChannel();
    server.kill();
    server.waitForFinished();
    if (rc)
        return rc;

    // The list over 114 full packages.
    QDir(Fil::audioRoot()).removeRecursively();
    const QByteArray small = mp3(800, 'v');
    unsigned files = 0;
    for (unsigned c = 1; c <= Qrn::CHAPTERS; ++c) {
        const QString folder = Fil::audioRoot() + Pkg::folderFor(Snd::TYPE_VER, c) + QLatin1Char('/');
        for (unsigned v = 1; v <= Qrn::ttlVer(c); ++v, ++files)
            writeFile(folder + QStringLiteral("%1_%2.mp3").arg(c, 3, 10, QChar('0')).arg(v, 3, 10, QChar('0')), small);
    }
    ScreenDrawn drawn(app.main);
    std::vector<double> open;
    drawn.time([] { Mov::fwd(QStringLiteral("pkgLst")); }); // the first visit reads its tables
    for (int r = 0; r < RUNS * 2; ++r) {
        drawn.time([] { Mov::fwd(QStringLiteral("hme")); });
        Spin::settle(30);
        open.push_back(drawn.time([] { Mov::fwd(QStringLiteral("pkgLst")); }));
        Spin::settle(30);
    }
    unsigned complete = 0;
    for (int i = 0; i < Pkg::lst.size(); ++i)
        complete += Pkg::complete(i);
    Figure::print(QStringLiteral("package list of %1 packages (%2 complete, %3 files)").arg(Pkg::ttlFol).arg(complete).arg(files),
                  open, 50,
                  QStringLiteral("from Mov::fwd to the list, from home, to the first window paint processed after it "
                                 "is shown (the store listed, the first page drawn)"));
    return 0;
}
