/*
 * Sets up the app for a test, drives it, and takes it down again. The constructor writes the
 * settings and redirects storage before start() builds the window, and the destructor undoes the
 * global state in the reverse sense. Time moves through run(), which waitFor(), pass(), drag(),
 * scroll() and key() also call, so animations move on when a test says so. Input goes in by two
 * routes: touch() and touchAndLift() emit a clip's own signals, while tap(), mouse() and scroll()
 * send events to the viewport and so depend on what lies on top.
 */
#include "TestApp.h"
#include "app/App.h"
#include "ast/Bck.h"
#include "ast/Hlp.h"
#include "ast/Sel.h"
#include "app/Mov.h"
#include "app/_screenHlp/ScreenHlp.h"
#include "app/_toast/Toast.h"
#include "plat/TextField.h"
#include "plat/Clip.h"
#include "plat/Clock.h"
#include "plat/Dirs.h"
#include "app/Main.h"
#include "ast/Pth.h"
#include "app/Scr.h"
#include "ast/Stn.h"
#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QTest>

TestApp::TestApp(const QString& lng, bool startNow)
{
    Clock::setManual(true);
    // The data root becomes the build directory instead of env.data(), so a file from
    // env.putData() does not lie under the root in use; TestApp::putData() writes to the storage
    // instead.
    Dirs::set(env.storage(), QStringLiteral(QV_BINARY_DIR), env.documents());
    // The language is the first field: "fa" gives "fa,1,Yes,...". It is written before start(), so
    // the file is there when Main starts.
    env.putStorage(QStringLiteral("ZB73/fil/stn.txt"),
                   (lng + QStringLiteral(",1,Yes,false,Off,S3,50,Taf,arfa,true,0,Yes")).toUtf8());
    // The lambda holds this, which is why the destructor clears App::quit.
    App::quit = [this] { ++quits; };
    if (startNow)
        start();
}

void TestApp::start()
{
    main = new Main();
    main->resize(600, 1000);
    main->show();
    main->start();
    run();
}

TestApp::~TestApp()
{
    // The window goes first, while the clock is still manual and the globals still stand; the
    // events it leaves behind are then delivered before the clock is released.
    delete main;
    Pth::app = nullptr;
    App::i = nullptr;
    App::quit = nullptr;
    QCoreApplication::processEvents();
    Clock::setManual(false);
}

void TestApp::run(int ms)
{
    Clock::advance(ms);
    QCoreApplication::processEvents();
    // Outside a running event loop processEvents() leaves deleteLater() requests queued, so they
    // are delivered by hand here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Clock::advance(0);
}

bool TestApp::waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    // A condition that already holds returns at once. Each round moves the manual clock 20 ms for
    // about 5 ms of real time; ms limits the real time.
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        run(20);
        QTest::qWait(5);
    }
    return true;
}

void TestApp::pass(int ms)
{
    QElapsedTimer t;
    t.start();
    // done is the real time already handed to the manual clock. Wake-ups at 6 and 13 ms give
    // run(6) and run(7), so late wake-ups add no drift.
    qint64 done = 0;
    while (done < ms) {
        QTest::qWait(5);
        const qint64 now = t.elapsed();
        run(int(now - done));
        done = now;
    }
}

Scr* TestApp::cur() { return App::thsPge(); }

QList<Toast*> TestApp::toasts(QGraphicsItem* on)
{
    QList<Toast*> out;
    if (!on)
        on = cur();
    if (!on)
        return out;
    // Only direct children are searched; with no screen at all the list is empty.
    for (QGraphicsItem* k : on->childItems())
        if (auto* t = dynamic_cast<Toast*>(k))
            if (t->isVisible())
                out.append(t);
    return out;
}

QStringList TestApp::toastTexts(QGraphicsItem* on)
{
    QStringList out;
    for (Toast* t : toasts(on))
        out.append(t->field(Stn::lng)->text());
    return out;
}

QString TestApp::curId()
{
    Scr* s = cur();
    return s ? s->name : QString();
}

QStringList TestApp::history() { return Bck::lst; }

void TestApp::putData(const QString& name, const QByteArray& bytes) const
{
    env.putStorage(QStringLiteral("ZB73/dta/") + name, bytes);
}

void TestApp::openReader(unsigned chp, unsigned ver)
{
    Hlp::add(ScreenHlp::SHW_DblTap_Ar);
    Sel::chpNum = chp;
    Sel::verNum = ver;
    Mov::fwd(QStringLiteral("shw"));
    run(600);
}

void TestApp::minimise(bool away) const
{
    if (away)
        main->showMinimized();
    else
        main->showNormal();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

void TestApp::touch(Clip* c) { emit c->down(c->sceneBoundingRect().center()); }

void TestApp::touchAndLift(Clip* c, qreal dy)
{
    const QPointF at = c->sceneBoundingRect().center();
    emit c->down(at);
    emit c->up(at + QPointF(0, dy));
}

void TestApp::tap(Clip* c) const
{
    const QPoint at = main->mapFromScene(c->mapToScene(c->boundingRect().center()));
    QTest::mousePress(main->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(main->viewport(), Qt::LeftButton, {}, at);
}

void TestApp::mouse(QEvent::Type type, QPointF at) const
{
    const QPointF local = main->mapFromScene(at);
    // Qt's buttons() is the state after the event, so a release reports none held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, local, main->viewport()->mapToGlobal(local), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(main->viewport(), &e);
}

void TestApp::drag(Clip* c, QPointF by, int frames) const
{
    // The start is taken once, since the clip may move with the finger. With by (0, -300) and 30
    // frames the moves land at -10, -20 and so on to -300.
    const QPointF from = c->mapToScene(c->boundingRect().center());
    mouse(QEvent::MouseButtonPress, from);
    for (int i = 1; i <= frames; ++i) {
        mouse(QEvent::MouseMove, from + by * i / frames);
        run(Clock::FRAME);
    }
    // Past an edge the label settles under a still finger over a few frames.
    run(10 * Clock::FRAME);
    mouse(QEvent::MouseButtonRelease, from + by);
    run(1000);
}

void TestApp::scroll(Clip* c, QPoint pixels) const
{
    const QPointF at = main->mapFromScene(c->mapToScene(c->boundingRect().center()));
    QWheelEvent e(at, main->viewport()->mapToGlobal(at), pixels, pixels * 2, Qt::NoButton, Qt::NoModifier,
                  Qt::ScrollUpdate, false);
    QCoreApplication::sendEvent(main->viewport(), &e);
    run();
}

void TestApp::key(int code, const QString& text, Qt::KeyboardModifiers mods) const
{
    QKeyEvent down(QEvent::KeyPress, code, mods, text);
    QCoreApplication::sendEvent(main, &down);
    QKeyEvent up(QEvent::KeyRelease, code, mods, text);
    QCoreApplication::sendEvent(main, &up);
    run();
}
