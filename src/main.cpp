#include "app/Main.h"
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication a(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quranvelun"));
    Main m;
    m.open();
    return a.exec();
}
