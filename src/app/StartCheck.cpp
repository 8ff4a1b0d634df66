#include "app/StartCheck.h"
#include "app/App.h"
#include "app/Scr.h"
#include "ast/Dta.h"
#include "ast/Pge.h"
#include "plat/Dirs.h"
#include "plat/Log.h"
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

namespace {
void fail(const char* why)
{
    qCWarning(lcData) << "start check:" << why;
    App::saveAll();
    QCoreApplication::exit(1);
}

void homeShown()
{
    if (!Dta::has(Dta::pge.value(Pge::P_Hme))) {
        fail("home shown without its text table");
        return;
    }
    std::printf("home shown\ndata: %s\n", qUtf8Printable(Dirs::data()));
    std::fflush(stdout);
    App::i->exit();
}
}

void StartCheck::arm()
{
    Scr* home = App::thsPge();
    if (!App::i || !home || home->name != Pge::P_Hme) {
        QTimer::singleShot(0, qApp, [] { fail("the first screen is not home"); });
        return;
    }
    if (home->isBorn())
        QTimer::singleShot(0, qApp, homeShown);
    else
        QObject::connect(home, &Scr::shown, qApp, homeShown, Qt::QueuedConnection);
}
