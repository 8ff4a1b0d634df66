#pragma once
#include <QAbstractAnimation>
#include <QEasingCurve>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

// Plays Qt animations on the app's clock: Qt computes the values and easing, the frame tick
// sets each animation's time from Clock, and its end lands exactly on its due time. On the
// manual clock of the tests, animations therefore run exactly as the clock advances.
class Tween : public QObject {
    Q_OBJECT
public:
    // Starts the animation (it is deleted when it ends or is stopped); onEnd runs when it ends.
    // When ctx is given and goes away first, the animation ends there, with nothing run.
    static QAbstractAnimation* play(QAbstractAnimation* a, QObject* ctx = nullptr, std::function<void()> onEnd = {});
    // Stops it where it is; nothing of its end runs.
    static void stop(QAbstractAnimation* a);
    static bool running(const QAbstractAnimation* a);
    // Stops every animation that writes a property of this object.
    static void stopAllOf(QObject* target);

    // Builders.
    static QPropertyAnimation* to(QObject* target, const char* prop, const QVariant& end, int ms,
                                  QEasingCurve ease = QEasingCurve::Linear);
    static QPropertyAnimation* fromTo(QObject* target, const char* prop, const QVariant& start, const QVariant& end,
                                      int ms, QEasingCurve ease = QEasingCurve::Linear);
    static QAbstractAnimation* wait(int ms);
    // An animation of no length that calls fn when its turn comes in a sequence.
    static QAbstractAnimation* call(std::function<void()> fn);
    static QSequentialAnimationGroup* seq(const QList<QAbstractAnimation*>& steps);
    static QParallelAnimationGroup* par(const QList<QAbstractAnimation*>& steps);

private:
    struct Run {
        QPointer<QAbstractAnimation> a;
        QPointer<QObject> ctx;
        bool hasCtx;
        qint64 start;
        int total;
        std::function<void()> onEnd;
    };
    Tween();
    static Tween* i();
    void frame();
    void step(int idx);
    QList<Run> runs;
    bool holding = false;
};
