// Root screen figures, on the shipped data set: the time from the move to the root screen of
// the root with the most word forms (اتی, 180 forms) until it is shown and drawn, the first time
// in a run (the root dictionary and the key-word table read from the data files) and the
// median of later openings with the tables held. Target: 50 ms.
#include "app/App.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "app/Scr.h"
#include "ast/Sel.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

double ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// Opens the root screen from the current screen and calls done once it is shown and drawn.
void open(Main& m, std::function<void(double)> done)
{
    Sel::serTxtRut = QStringLiteral("اتی");
    auto t = std::make_shared<QElapsedTimer>();
    t->start();
    Mov::fwd(QStringLiteral("rutShw"));
    auto finish = [&m, t, done] {
        m.viewport()->repaint(); // shown means drawn
        done(ms(*t));
    };
    Scr* s = App::thsPge();
    if (s && s->isBorn())
        finish();
    else if (s)
        QObject::connect(s, &Scr::shown, s, finish, Qt::SingleShotConnection);
}

}

int main(int argc, char** argv)
{
    QApplication a(argc, argv);
    Main m;
    m.resize(480, 800);
    m.show();
    m.start();
    auto times = std::make_shared<std::vector<double>>();
    auto next = std::make_shared<std::function<void()>>();
    *next = [&m, times, next] {
        if (times->size() >= 51) {
            std::vector<double> later(times->begin() + 1, times->end());
            std::sort(later.begin(), later.end());
            std::printf("first %.3f ms\nagain %.3f ms (median of %d, worst %.3f)\ntarget 50 ms\n", times->front(),
                        later[later.size() / 2], int(later.size()), later.back());
            std::fflush(stdout);
            *next = nullptr;
            QCoreApplication::quit();
            return;
        }
        open(m, [times, next](double took) {
            times->push_back(took);
            QTimer::singleShot(20, [next] { if (*next) (*next)(); });
        });
    };
    // A moment on home first, as a user takes.
    QTimer::singleShot(1000, [next] { (*next)(); });
    return a.exec();
}
