#pragma once
#include <QString>

// The statistics hook: it records nothing.
class Stt {
public:
    static void run(const QString& page) { Q_UNUSED(page); }
};
