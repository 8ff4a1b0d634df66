#include "plat/Art.h"
#include <QGuiApplication>
#include <QSvgRenderer>
#include <cstdio>

// The drawing cache frees its renderers when the application goes, while the GUI still stands,
// so that a leak checker finds nothing of it at exit. Own main: the application's end is the test.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int freed = 0, whileAppStood = 0;
    {
        QGuiApplication app(argc, argv);
        QSvgRenderer* r = Art::get(QStringLiteral("hme_mrk"));
        if (!r || Art::get(QStringLiteral("hme_mrk")) != r) {
            std::fprintf(stderr, "FAIL: no drawing, or not one renderer per drawing\n");
            return 2;
        }
        QObject::connect(r, &QObject::destroyed, [&] {
            ++freed;
            whileAppStood += QCoreApplication::instance() != nullptr;
        });
        if (Art::get(QStringLiteral("no such drawing"))) {
            std::fprintf(stderr, "FAIL: a drawing that is not there\n");
            return 3;
        }
    }
    if (freed != 1 || whileAppStood != 1) {
        std::fprintf(stderr, "FAIL: freed %d, while the application stood %d\n", freed, whileAppStood);
        return 1;
    }
    std::printf("PASS: the drawing cache is freed with the application\n");
    return 0;
}
