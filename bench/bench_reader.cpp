// Reader figures, on the shipped data set: the time to compose the longest verse (2:282) in
// "arfa" with its translation, the time to open the reader the first time in a run (its tables
// read from the data files) and the time to open it again with its data held. Each round is a
// fresh process, so that every first opening reads its files; prints the medians.
#include "app/App.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "ast/Pth.h"
#include "app/Scr.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "app/shw/Shw.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/bdy/txtBrd/TxtBrd.h"
#include "app/shw/bdy/txtBrd/textMc/TextMc.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

shw::Shw* reader() { return dynamic_cast<shw::Shw*>(App::thsPge()); }

// Opens the reader at 2:282 from the current screen and calls done once it is shown and drawn,
// with the time that took.
void open(Main& m, std::function<void(double)> done)
{
    Sel::chpNum = 2;
    Sel::verNum = 282;
    auto* t = new QElapsedTimer;
    t->start();
    Mov::fwd(QStringLiteral("shw"));
    auto finish = [&m, t, done] {
        m.viewport()->repaint(); // shown means drawn
        const double took = ms(*t);
        delete t;
        done(took);
    };
    Scr* s = App::thsPge();
    if (s && s->isBorn())
        finish();
    else if (s)
        QObject::connect(s, &Scr::shown, s, finish, Qt::SingleShotConnection);
}

int child(int argc, char** argv)
{
    QApplication a(argc, argv);
    Main m;
    m.resize(480, 800);
    m.show();
    m.start();
    Stn::shwLng = QStringLiteral("arfa");
    // A moment on home first, as a user takes: its drawing and the font faces are done by then.
    QTimer::singleShot(1000, [&m] {
        open(m, [&m](double first) {
            std::printf("first %.3f\n", first);
            std::fflush(stdout);

            // Composing 2:282 in "arfa" with its translation, and with its layout as well.
            shw::TextMc* text = reader()->bdy->txtBrd->textMc;
            std::vector<double> compose, laid;
            for (int i = 0; i < 200; ++i) {
                QElapsedTimer t;
                t.start();
                text->activate();
                compose.push_back(ms(t));
                text->tlfText->relayout();
                laid.push_back(ms(t));
            }
            std::printf("compose %.3f\n", median(compose));
            std::printf("composeLayout %.3f\n", median(laid));
            std::printf("length %d\n", int(text->tlfText->length()));
            std::fflush(stdout);

            // Opening it again, its data held: within the move, then drawn.
            auto again = std::make_shared<std::vector<double>>();
            auto next = std::make_shared<std::function<void()>>();
            *next = [&m, again, next] {
                if (again->size() >= 50) {
                    std::printf("again %.3f\n", median(*again));
                    std::fflush(stdout);
                    *next = nullptr;
                    QCoreApplication::quit();
                    return;
                }
                open(m, [again, next](double took) {
                    again->push_back(took);
                    QTimer::singleShot(20, [next] { if (*next) (*next)(); });
                });
            };
            QTimer::singleShot(20, [next] { (*next)(); });
        });
    });
    return a.exec();
}

QStringList spawn()
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return child(argc, argv);

    QCoreApplication a(argc, argv);
    QTemporaryDir store;
    qputenv("QURANVELUN_STORAGE", store.path().toUtf8());
    qputenv("QURANVELUN_DOCUMENTS", (store.path() + QStringLiteral("/docs")).toUtf8());
    qputenv("QURANVELUN_NATIVE_PLAYER", "0");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int rounds = 7;
    std::vector<double> first, compose, laid, again;
    QString length;
    for (int i = 0; i < rounds; ++i) {
        for (const QString& l : spawn()) {
            const QStringList f = l.split(QLatin1Char(' '));
            if (f.size() != 2)
                continue;
            const double v = f[1].toDouble();
            if (f[0] == QLatin1String("first"))
                first.push_back(v);
            else if (f[0] == QLatin1String("compose"))
                compose.push_back(v);
            else if (f[0] == QLatin1String("composeLayout"))
                laid.push_back(v);
            else if (f[0] == QLatin1String("again"))
                again.push_back(v);
            else if (f[0] == QLatin1String("length"))
                length = f[1];
        }
    }
    QTextStream out(stdout);
    auto fig = [](double v) { return v < 0 ? QStringLiteral("(no figure)") : QString::number(v, 'f', 2) + QStringLiteral(" ms"); };
    out << "Reader, shipped data, " << rounds << " runs (medians)\n";
    out << "compose 2:282 in arfa with its translation (" << length << " characters, median of 200): "
        << fig(median(compose)) << " (goal 5 ms at most)\n";
    out << "  the same with its layout:                         " << fig(median(laid)) << "\n";
    out << "open the reader the first time, tables from the files: " << fig(median(first))
        << " (goal 150 ms at most)\n";
    out << "open it again, data held (median of 50 a run):         " << fig(median(again))
        << " (goal 16 ms at most)\n";
    return 0;
}
