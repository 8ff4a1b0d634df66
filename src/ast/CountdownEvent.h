#pragma once
#include <QString>

// The event a countdown sends. It carries no data; listeners read the countdown's texts.
class CountdownEvent {
public:
    static inline const QString COUNTDOWN_UPDATE = QStringLiteral("countdownUpdate");
    static inline const QString COUNTDOWN_COMPLETE = QStringLiteral("countdownComplete");

    explicit CountdownEvent(const QString& type, bool bubbles = false, bool cancelable = false)
        : type(type), bubbles(bubbles), cancelable(cancelable) {}
    CountdownEvent clone() const { return CountdownEvent(type, bubbles, cancelable); }

    QString type;
    bool bubbles;
    bool cancelable;
};
