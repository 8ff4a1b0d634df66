#pragma once
#include "TestEnv.h"
#include <QEvent>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class Clip;
class Main;
class Scr;
class Toast;
class QGraphicsItem;

// The whole app in a test: fresh storage roots, the data set the build made as the shipped
// data, the manual clock, and the window started as at launch. A test that needs other data
// puts it in the update folder (ZB73/dta/ of the storage), which is read first per file.
class TestApp {
public:
    explicit TestApp(const QString& lng = QStringLiteral("fa"), bool start = true);
    ~TestApp();
    TestEnv env;
    Main* main = nullptr;
    int quits = 0;

    void start();
    // Moves the manual clock, letting screens load and animations run.
    static void run(int ms = 0);
    // For real playback, which runs in real time while the screens' clock is manual: waits
    // until done, moving the manual clock on in small steps (the native player reports after
    // short delays on it); false when ms of real time have passed first.
    static bool waitFor(const std::function<bool()>& done, int ms = 15000);
    // Lets ms of real time pass, moving the manual clock by as much.
    static void pass(int ms);
    static Scr* cur();
    static QString curId();
    static QStringList history();
    // The toasts showing on a screen (the current one unless told), and their texts in the
    // interface language.
    static QList<Toast*> toasts(QGraphicsItem* on = nullptr);
    static QStringList toastTexts(QGraphicsItem* on = nullptr);
    // The reader at the verse, without its first-use tip, its fades done.
    static void openReader(unsigned chp, unsigned ver);
    // A finger on the middle of the clip, through the window: it reaches the clip only when
    // the clip takes touches and nothing above it does.
    void tap(Clip* c) const;
    // The window minimised (away) or shown again, as the user does it; the app's life cycle
    // follows through the platform's events.
    void minimise(bool away) const;
    // A finger down on the middle of the clip, given to the clip itself (its touch-down), and
    // the same finger lifted dy units lower.
    static void touch(Clip* c);
    static void touchAndLift(Clip* c, qreal dy = 0);
    // The mouse through the window at a point of the design space: a press, a move with the
    // button held, a release.
    void mouse(QEvent::Type type, QPointF at) const;
    // A finger put on the clip's middle, moved by the distance over frames (a move a frame),
    // held still for ten frames and lifted, so that nothing flings; then a second passes.
    void drag(Clip* c, QPointF by, int frames = 30) const;
    // A touchpad's scroll over the clip's middle by window pixels (a wheel's angle beside it).
    void scroll(Clip* c, QPoint pixels) const;
    // A key pressed and released on the window's keyboard, typing the text.
    void key(int code, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) const;
    // A data file for this test only, read in place of the shipped one.
    void putData(const QString& name, const QByteArray& bytes) const;
};
