// Reader figures, on the shipped data set, verse 2:282 (the longest) in "arfa" with its
// translation. Each round is a fresh process on fresh storage, so that every first opening
// reads its files:
// - the first opening of a run, from home: the tables read from the data files;
// - opening it again with its data held, from home and from the reader itself (a followed
//   reference, or the same verse opened anew);
// each from the move to the first window paint processed after the reader is shown; and the
// time to compose the verse, and to compose and lay it out, in the text field.
#include "BenchEnv.h"
#include "Figure.h"
#include "ScreenDrawn.h"
#include "Spin.h"
#include "app/App.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "app/Scr.h"
#include "app/shw/Shw.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/bdy/txtBrd/TxtBrd.h"
#include "app/shw/bdy/txtBrd/textMc/TextMc.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {

double ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

shw::Shw* reader() { return dynamic_cast<shw::Shw*>(App::thsPge()); }

void toReader()
{
    Sel::chpNum = 2;
    Sel::verNum = 282;
    Mov::fwd(QStringLiteral("shw"));
}

// Each on its own, so that a profiler can be told to look at one (callgrind's --toggle-collect).
Q_NEVER_INLINE double firstOpen(ScreenDrawn& drawn) { return drawn.time(toReader); }

Q_NEVER_INLINE std::vector<double> againFromHome(ScreenDrawn& drawn)
{
    std::vector<double> v;
    for (int i = 0; i < 20; ++i) {
        drawn.time([] { Mov::fwd(QStringLiteral("hme")); });
        Spin::settle(30);
        v.push_back(drawn.time(toReader));
        Spin::settle(30);
    }
    return v;
}

Q_NEVER_INLINE std::vector<double> againFromReader(ScreenDrawn& drawn)
{
    std::vector<double> v;
    for (int i = 0; i < 20; ++i) {
        v.push_back(drawn.time(toReader));
        Spin::settle(30);
    }
    return v;
}

int child(int argc, char** argv)
{
    QApplication a(argc, argv);
    Main m;
    m.resize(480, 800);
    m.show();
    m.start();
    Stn::shwLng = QStringLiteral("arfa");
    ScreenDrawn drawn(&m);
    // A moment on home first, as a user takes: its drawing and the font faces are done by then.
    Spin::settle(qEnvironmentVariableIntValue("QV_SETTLE") ? qEnvironmentVariableIntValue("QV_SETTLE") : 1000);
    std::printf("first %.3f\n", firstOpen(drawn));
    std::fflush(stdout);
    Spin::settle(300);

    // Composing 2:282 in "arfa" with its translation, and with its layout as well.
    if (reader()) {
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
        std::printf("compose %.3f\n", Figure::median(compose));
        std::printf("composeLayout %.3f\n", Figure::median(laid));
        std::printf("length %d\n", int(text->tlfText->length()));
        std::fflush(stdout);
    }

    // Opening it again, its data held: from home, then from the reader itself.
    std::printf("home %.3f\n", Figure::median(againFromHome(drawn)));
    std::printf("reader %.3f\n", Figure::median(againFromReader(drawn)));
    std::fflush(stdout);
    return 0;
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
    BenchEnv::set(store.path());
    const int rounds = 7;
    std::vector<double> first, compose, laid, home, again;
    QString length;
    for (int i = 0; i < rounds; ++i) {
        QDir(store.path()).removeRecursively();
        QDir().mkpath(store.path());
        for (const QString& l : spawn()) {
            const QStringList f = l.split(QLatin1Char(' '));
            if (f.size() != 2)
                continue;
            const double v = f[1].toDouble();
            if (f[0] == QLatin1String("first") && v >= 0)
                first.push_back(v);
            else if (f[0] == QLatin1String("compose"))
                compose.push_back(v);
            else if (f[0] == QLatin1String("composeLayout"))
                laid.push_back(v);
            else if (f[0] == QLatin1String("home") && v >= 0)
                home.push_back(v);
            else if (f[0] == QLatin1String("reader") && v >= 0)
                again.push_back(v);
            else if (f[0] == QLatin1String("length"))
                length = f[1];
        }
    }
    Figure::line(QStringLiteral("Reader at 2:282 in arfa, shipped data, %1 runs (each figure: the median of the "
                                "runs' own figures)").arg(rounds));
    const QString span = QStringLiteral("from Mov::fwd to the reader to the first window paint processed after it is shown");
    Figure::print(QStringLiteral("open the reader the first time, tables from the files"), first, 50,
                  span + QStringLiteral(", from home, once a run"));
    Figure::print(QStringLiteral("open it again from home, data held"), home, 5,
                  span + QStringLiteral(", from home (home drawn before), median of 20 a run"));
    Figure::print(QStringLiteral("open it again from the reader, data held"), again, 5,
                  span + QStringLiteral(", from the reader at the same verse, median of 20 a run"));
    Figure::print(QStringLiteral("compose 2:282 with its translation (%1 characters)").arg(length), compose, 5,
                  QStringLiteral("the text field's text and formats set (TextMc::activate), median of 200 a run"));
    Figure::print(QStringLiteral("  the same with its layout"), laid, -1,
                  QStringLiteral("the same, then the field laid out (TextField::relayout; the same text again takes "
                                 "its kept layout)"));
    return 0;
}
