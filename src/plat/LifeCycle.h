#pragma once
#include <QObject>
#include <QPointer>

class QWindow;

// Whether the app is in the foreground. On a desktop an app whose window shows is in the
// foreground, with or without the keyboard focus: it goes to the background when its window
// is minimised or hidden, or when the session locks (the screen saver of the desktop session
// comes on). A system that reports its apps as suspended or hidden (a phone's) is heard too.
class LifeCycle : public QObject {
    Q_OBJECT
public:
    // window: the app's window; none counts as shown.
    explicit LifeCycle(QWindow* window, QObject* parent = nullptr);
    bool foreground() const { return fg; }

signals:
    void changed(bool foreground);

private slots:
    void onScreenSaver(bool active);

private:
    void judge();
    QPointer<QWindow> win;
    bool locked = false;
    bool fg = true;
};
