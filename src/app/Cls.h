#pragma once
#include <QString>

class Scr;

// The screen factory.
class Cls {
public:
    // A new screen of the id, named by it and not yet added; nothing for an unknown id.
    static Scr* getPge(const QString& id);
};
