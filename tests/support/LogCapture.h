#pragma once
#include <QString>
#include <QStringList>

// Keeps the messages the program logs (every category) so that tests can see what was traced;
// each message still goes to the test's output as well. It starts at the first clear (every TestEnv
// clears it), after Qt Test has put its own handler in place.
class LogCapture {
public:
    static void start();
    static const QStringList& lines();
    static void clear();
    static bool has(const QString& prefix);
};
