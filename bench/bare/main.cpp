// The bare window that the start-up figure compares with: a program that links Qt alone and
// shows a window of one text, the app's size. It prints "shown" once the window's first paint
// has been processed, and ends.
#include "PaintWait.h"
#include <QApplication>
#include <QLabel>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication a(argc, argv);
    QLabel l(QStringLiteral("Quran"));
    l.resize(480, 800);
    PaintWait paint(&l);
    l.show();
    if (!paint.next())
        return 1;
    std::printf("shown\n");
    std::fflush(stdout);
    return 0;
}
