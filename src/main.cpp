#include "app/Main.h"
#include "app/StartCheck.h"
#include "plat/FontWarmUp.h"
#include <QApplication>

int main(int argc, char** argv)
{
    FontWarmUp::start();
    QApplication a(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quranvelun"));
    // The app's desktop entry (its file name without .desktop), by which the desktop matches
    // the window and the media controls to it.
    QApplication::setDesktopFileName(QStringLiteral(QV_APP_ID));
    Main m;
    m.open();
    // --check-start: start to the home screen and quit (the check of an installed copy).
    if (QApplication::arguments().contains(QStringLiteral("--check-start")))
        StartCheck::arm();
    return a.exec();
}
