#pragma once
#include "TestEnv.h"
#include <QString>
#include <memory>

class Main;
class Scr;

// The whole app in a test: fresh storage roots, the committed text tables as the shipped
// data, the manual clock, and the window started as at launch.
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
    static Scr* cur();
    static QString curId();
    static QStringList history();
    // Renders what the window shows into a PNG (for a person to look at).
    bool shot(const QString& path) const;
    // Copies a committed data file (relative to dta/) into the test's shipped data.
    void ship(const QString& name) const;
};
