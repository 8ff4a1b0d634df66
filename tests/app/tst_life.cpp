#include "app/App.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "app/Scr.h"
#include "app/shw/Shw.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/bdy/player/Player.h"
#include "app/shw/bdy/player/TimNow.h"
#include "app/nte/Nte.h"
#include "ast/Fav.h"
#include "ast/Fil.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "plat/TextInput.h"
#include "TestApp.h"
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <csignal>
#include <cstdio>

using namespace shw;

namespace {
constexpr unsigned CH = 103; // a chapter of three verses

// The environment variables that tell a run under its own X server and session bus.
const char* const UNDER_X = "QV_LIFE_UNDER_X";
const char* const BUS = "QV_LIFE_BUS";

QString self() { return QCoreApplication::applicationFilePath(); }

Shw* reader() { return dynamic_cast<Shw*>(App::thsPge()); }
}

// The app's life cycle with a real window: losing the keyboard focus to another program's
// window leaves the app in the foreground (nothing saved, the player's refresh runs on);
// the window minimised or hidden, or the session locked, puts it in the background (the user
// files saved). And the signals that ask a process to end quit it as its own quit does.
// The window tests run under an X server of their own (Xvfb), started by this program.
class TstLife : public QObject {
    Q_OBJECT
    bool x() const { return QGuiApplication::platformName() == QLatin1String("xcb"); }

    // Another program's window, which takes the keyboard focus once it shows.
    std::unique_ptr<QProcess> otherWindow()
    {
        auto p = std::make_unique<QProcess>();
        p->start(self(), {QStringLiteral("--other-window")});
        if (!p->waitForStarted(20000))
            return nullptr;
        if (!QTest::qWaitFor([&] { return p->canReadLine() || p->state() != QProcess::Running; }, 20000)
            || !p->readLine().startsWith("focused"))
            return nullptr;
        return p;
    }

    static bool focused(const Main* m)
    {
        return QGuiApplication::applicationState() == Qt::ApplicationActive
            && QGuiApplication::focusWindow() == m->windowHandle();
    }

private slots:
    void focusIsNotBackground()
    {
        if (!x())
            QSKIP("needs an X server (Xvfb)");
        TestApp app("en");
        const QString f = Fil::find(CH, 1, Snd::TYPE_TAF);
        QDir().mkpath(QFileInfo(f).absolutePath());
        QVERIFY(QFile::copy(QStringLiteral(QV_SOURCE_DIR "/tests/fixtures/media/tone20s.mp3"), f));
        Stn::shwTyp = Snd::TYPE_TAF;
        TestApp::openReader(CH, 1);
        Sel::shwTypSet = true;
        app.tap(reader()->bdy->player->topCvr);
        QVERIFY(TestApp::waitFor([] { return !Snd::isPause && Snd::position() > 0; }));
        TestApp::pass(700);
        app.main->activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return focused(app.main); }, 20000));
        QVERIFY(App::isActive);

        // Changes since the last save, which a save would write.
        Fav::add(QStringLiteral("2:255"));
        Stn::plyCon = QStringLiteral("No");
        const QByteArray fav = app.env.storageFile(QStringLiteral("ZB6_0/fav.txt"));
        const QByteArray stn = app.env.storageFile(QStringLiteral("ZB73/fil/stn.txt"));
        const QByteArray ext = app.env.storageFile(QStringLiteral("ZB6_0/ext.txt"));

        std::unique_ptr<QProcess> other = otherWindow();
        QVERIFY(other);
        const auto end = qScopeGuard([&] {
            other->kill();
            other->waitForFinished();
        });
        QVERIFY(QTest::qWaitFor([] { return QGuiApplication::applicationState() == Qt::ApplicationInactive; }, 20000));
        QCOMPARE(QGuiApplication::focusWindow(), nullptr);
        QVERIFY(app.main->isVisible());

        // Still in the foreground: nothing saved, and the board's slider and remaining time
        // go on with the 1 s refresh.
        QVERIFY(App::isActive);
        auto* brd = reader()->bdy->player->brd;
        const QString label = brd->timNow->lbl->text();
        const qreal fill = brd->bar->sld->fillWidth();
        TestApp::pass(2500);
        QVERIFY(App::isActive);
        QVERIFY2(brd->bar->sld->fillWidth() > fill, qPrintable(QString::number(fill)));
        QVERIFY(brd->timNow->lbl->text() != label);
        QCOMPARE(app.env.storageFile(QStringLiteral("ZB6_0/fav.txt")), fav);
        QCOMPARE(app.env.storageFile(QStringLiteral("ZB73/fil/stn.txt")), stn);
        QCOMPARE(app.env.storageFile(QStringLiteral("ZB6_0/ext.txt")), ext);
    }

    // Minimised, hidden or with the session locked, the app is in the background: the
    // favourites, the last position and the settings are written; back, it is active again.
    void backgroundSaves_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("minimised") << "minimised";
        QTest::newRow("hidden") << "hidden";
        QTest::newRow("session locked") << "locked";
    }
    void backgroundSaves()
    {
        QFETCH(QString, how);
        if (!x())
            QSKIP("needs an X server (Xvfb)");
        const QString bus = qEnvironmentVariable(BUS);
        if (how == "locked" && bus.isEmpty())
            QSKIP("needs a session bus (dbus-daemon)");
        TestApp app("en");
        TestApp::openReader(18, 10);
        Fav::add(QStringLiteral("2:255"));
        Stn::plyCon = QStringLiteral("No");
        QVERIFY(App::isActive);
        QVERIFY(!app.env.storageFile(QStringLiteral("ZB73/fil/stn.txt")).contains(",No,"));

        const auto away = [&](bool on) {
            if (how == "minimised") {
                if (on)
                    app.main->showMinimized();
                else
                    app.main->showNormal();
            } else if (how == "hidden") {
                app.main->setVisible(!on);
            } else {
                // The desktop's screen saver, from another connection to the session bus.
                QDBusConnection other = QDBusConnection::connectToBus(bus, QStringLiteral("screensaver"));
                QDBusMessage m = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/ScreenSaver"),
                                                            QStringLiteral("org.freedesktop.ScreenSaver"),
                                                            QStringLiteral("ActiveChanged"));
                m << on;
                QVERIFY(other.send(m));
            }
        };
        away(true);
        QVERIFY(QTest::qWaitFor([] { return !App::isActive; }, 20000));
        QCOMPARE(app.env.storageFile(QStringLiteral("ZB6_0/fav.txt")), QByteArray("2:255"));
        QCOMPARE(app.env.storageFile(QStringLiteral("ZB6_0/ext.txt")), QByteArray("shw,18,10"));
        QVERIFY(app.env.storageFile(QStringLiteral("ZB73/fil/stn.txt")).contains(",No,"));
        away(false);
        QVERIFY(QTest::qWaitFor([] { return App::isActive; }, 20000));
    }

    // SIGTERM, SIGINT and SIGHUP, sent to the app running as a program of its own, quit it as
    // its quit does: the settings, favourites and last position changed since the last save,
    // and the note being typed, are written, and the process exits with 0.
    void endSignalsQuitAsTheQuitDoes_data()
    {
        QTest::addColumn<int>("sig");
        QTest::addColumn<QString>("screen");
        QTest::newRow("SIGTERM, the reader") << int(SIGTERM) << "reader";
        QTest::newRow("SIGINT, the note") << int(SIGINT) << "note";
        QTest::newRow("SIGHUP, the reader") << int(SIGHUP) << "reader";
    }
    void endSignalsQuitAsTheQuitDoes()
    {
        QFETCH(int, sig);
        QFETCH(QString, screen);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QDir().mkpath(dir.filePath("storage"));
        QDir().mkpath(dir.filePath("documents"));
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QURANVELUN_STORAGE", dir.filePath("storage"));
        env.insert("QURANVELUN_DOCUMENTS", dir.filePath("documents"));
        env.insert("QURANVELUN_DATA", QStringLiteral(QV_BINARY_DIR));
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quranvelun-test-bus");
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::SeparateChannels);
        app.start(self(), {QStringLiteral("--app"), screen});
        QVERIFY(app.waitForStarted(20000));
        QVERIFY2(QTest::qWaitFor([&] { return app.canReadLine() || app.state() != QProcess::Running; }, 60000),
                 app.readAllStandardError().constData());
        QCOMPARE(app.readLine().trimmed(), QByteArray("ready"));
        ::kill(pid_t(app.processId()), sig);
        QVERIFY(app.waitForFinished(60000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
        const auto file = [&](const char* p) {
            QFile in(dir.filePath(QStringLiteral("storage/") + QLatin1String(p)));
            return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(none)");
        };
        QVERIFY2(file("ZB73/fil/stn.txt").contains(",No,"), file("ZB73/fil/stn.txt").constData());
        QCOMPARE(file("ZB6_0/fav.txt"), QByteArray("2:255"));
        if (screen == "reader")
            QCOMPARE(file("ZB6_0/ext.txt"), QByteArray("shw,18,10"));
        else
            QCOMPARE(file(qPrintable(Fil::NTE)), QByteArray("typed, not saved yet"));
    }
};

namespace {
// The app as its program starts it, brought to the reader at 18:10 or the note with text
// typed, with changes made since the last save; "ready" on the standard output, then it runs
// until it quits.
int runApp(int argc, char** argv, const QString& screen)
{
    QApplication a(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quranvelun"));
    Main m;
    m.open();
    const auto at = [](const QString& id) {
        return QTest::qWaitFor([&] { return App::thsPge() && App::thsPge()->name == id && App::thsPge()->isVisible(); },
                               30000);
    };
    if (!at(QStringLiteral("hme")))
        return 3;
    Sel::chpNum = 18;
    Sel::verNum = 10;
    Mov::fwd(QStringLiteral("shw"));
    if (!at(QStringLiteral("shw")))
        return 3;
    if (screen == QLatin1String("note")) {
        Mov::fwd(QStringLiteral("nte"));
        if (!at(QStringLiteral("nte")))
            return 3;
        auto* n = dynamic_cast<nte::Nte*>(App::thsPge());
        if (!n || !n->field())
            return 3;
        QTest::keyClicks(n->field(), QStringLiteral("typed, not saved yet"));
    }
    Fav::add(QStringLiteral("2:255"));
    Stn::plyCon = QStringLiteral("No");
    std::printf("ready\n");
    std::fflush(stdout);
    return a.exec();
}

// A plain window of another program that takes the keyboard focus.
int otherWindow(int argc, char** argv)
{
    QApplication a(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("another program"));
    w.resize(200, 200);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w, 20000))
        return 3;
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w, 20000))
        return 3;
    std::printf("focused\n");
    std::fflush(stdout);
    return a.exec();
}

// Runs this program again under an X server and a session bus of its own; without Xvfb, the
// window tests are skipped.
int underX(int argc, char** argv)
{
    QCoreApplication c(argc, argv);
    // A server started in the background; the first line it writes (its display or address).
    const auto serve = [](QProcess& p, const QString& program, const QStringList& args) {
        p.start(program, args);
        return p.waitForStarted(10000) && p.waitForReadyRead(20000) ? QString::fromLatin1(p.readLine().trimmed())
                                                                    : QString();
    };
    QProcess xvfb, bus;
    const QString display = serve(xvfb, QStringLiteral("Xvfb"),
                                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                   QStringLiteral("0"), QStringLiteral("1024x1200x24"), QStringLiteral("-nolisten"),
                                   QStringLiteral("tcp")});
    const QString address = serve(bus, QStringLiteral("dbus-daemon"),
                                  {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(UNDER_X), QStringLiteral("1"));
    if (!display.isEmpty()) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + display);
    }
    if (!address.isEmpty()) {
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        env.insert(QString::fromLatin1(BUS), address);
    }
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList args = QCoreApplication::arguments().mid(1);
    run.start(self(), args);
    int rc = 1;
    if (run.waitForStarted(20000) && run.waitForFinished(-1))
        rc = run.exitStatus() == QProcess::NormalExit ? run.exitCode() : 1;
    for (QProcess* p : {&bus, &xvfb}) {
        p->terminate();
        if (!p->waitForFinished(5000))
            p->kill();
        p->waitForFinished(5000);
    }
    return rc;
}
}

int main(int argc, char** argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--other-window")
        return otherWindow(argc, argv);
    if (mode == "--app")
        return runApp(argc, argv, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    if (!qEnvironmentVariableIsSet(UNDER_X))
        return underX(argc, argv);
    QApplication a(argc, argv);
    TstLife t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_life.moc"
