#include "Dta.h"
#include "Ops.h"
#include "Snd.h"
#include "Shr.h"
#include "Upd.h"
#include "UsrFil.h"
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>

int main(int argc, char** argv)
{
    QApplication a(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quranvelun"));
    Upd::updDta();
    Dta::loadStart();
    Ops::setOp();
    Shr::init();
    Snd::init();
    QGraphicsScene scene(0, 0, 600, 1000);
    QGraphicsView view(&scene);
    view.resize(420, 700);
    UsrFil::init(view.width());
    view.show();
    return a.exec();
}
