#include "app/Main.h"
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication a(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quranvelun"));
    Main m;
    m.resize(480, 800);
    m.show();
    m.start();
    return a.exec();
}
