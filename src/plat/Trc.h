#pragma once
#include <QString>
#include <QStringList>

// The app's trace: every line goes to the debug log, and the newest lines are kept so that
// tests can see what was traced.
class Trc {
public:
    static void log(const QString& line);
    static const QStringList& lines();
    static void clear();
    static bool has(const QString& prefix);
};
