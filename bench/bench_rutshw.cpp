// Root screen figures, on the shipped data set and a fresh temporary storage: the root with
// the most word forms (اتی, 180 forms), from the move to the root screen to the first window
// paint processed after it is shown; the first time in a run (the root dictionary and the
// key-word table read from the data files) and the median of later openings with the tables
// held, each from home.
#include "BenchWindow.h"
#include "Figure.h"
#include "ScreenDrawn.h"
#include "Spin.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "ast/Sel.h"
#include <QApplication>
#include <QTemporaryDir>
#include <vector>

namespace {
void toRoot()
{
    Sel::serTxtRut = QStringLiteral("اتی");
    Mov::fwd(QStringLiteral("rutShw"));
}
}

int main(int argc, char** argv)
{
    BenchWindow w(argc, argv);
    ScreenDrawn& drawn = w.drawn;
    const double first = drawn.time(toRoot);
    std::vector<double> again;
    for (int i = 0; i < 30; ++i) {
        Spin::settle(30);
        drawn.time([] { Mov::fwd(QStringLiteral("hme")); });
        Spin::settle(30);
        again.push_back(drawn.time(toRoot));
    }
    Figure::line(QStringLiteral("Root screen of اتی (180 forms), shipped data"));
    const QString span = QStringLiteral("from Mov::fwd to the root screen, from home, to the first window paint "
                                        "processed after it is shown");
    Figure::print(QStringLiteral("first opening, tables from the files"), {first}, 50, span);
    Figure::print(QStringLiteral("later openings, tables held"), again, 16, span);
    return 0;
}
