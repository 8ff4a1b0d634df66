#pragma once
#include <QObject>
#include <QPointer>
#include <functional>

class QTimer;

// A one-shot or repeating timer on the UI thread that follows the app's Clock: a QTimer
// while the clock is the system's, a due time on the manual clock in tests.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);
    ~Timer() override;

    void setSingleShot(bool on) { single = on; }
    bool isSingleShot() const { return single; }
    void setInterval(int ms) { iv = ms; }
    int interval() const { return iv; }
    void start();
    void start(int ms);
    void stop();
    bool isActive() const { return active; }

    // Calls fn once after ms, unless ctx is gone by then.
    static void singleShot(int ms, QObject* ctx, std::function<void()> fn);

signals:
    void timeout();

private:
    friend class Clock;
    void fire();
    QTimer* qt = nullptr;
    bool single = false;
    bool active = false;
    int iv = 0;
    qint64 due = 0;
    quint64 seq = 0;
};
