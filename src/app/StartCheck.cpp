/*
 * Judges a start by its first screen. arm() sends the outcome through the event loop, to fail() at
 * once or to homeShown(), which tests the text table and the media module before it prints and
 * exits.
 */
#include "app/StartCheck.h"
#include "app/App.h"
#include "app/Scr.h"
#include "ast/Dta.h"
#include "ast/Pge.h"
#include "plat/Dirs.h"
#include "plat/Log.h"
#include "plat/MediaEngine.h"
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
    // The media module is loaded at the first playback; the check loads it now.
    QString why;
    const QString media = MediaEngine::load(&why);
    if (media.isEmpty()) {
        fail("the media module cannot be loaded");
        return;
    }
    std::printf("home shown\ndata: %s\nmedia: %s\n", qUtf8Printable(Dirs::data()), qUtf8Printable(media));
    std::fflush(stdout);
    App::i->exit();
}
}

void StartCheck::arm()
{
    Scr* home = App::thsPge();
    if (!App::i || !home || home->name != Pge::P_Hme) {
        // QCoreApplication::exit has no effect until the event loop runs, so the failure is posted
        // and not called here.
        QTimer::singleShot(0, qApp, [] { fail("the first screen is not home"); });
        return;
    }
    // A born screen has passed the point where it emits shown, so waiting for the signal would
    // hang the check.
    if (home->isBorn())
        QTimer::singleShot(0, qApp, homeShown);
    else
        QObject::connect(home, &Scr::shown, qApp, homeShown, Qt::QueuedConnection);
}
