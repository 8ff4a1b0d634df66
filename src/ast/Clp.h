#pragma once
#include <QString>

// The system clipboard.
class Clp {
public:
    // Empties the clipboard, then puts the text on it as plain text.
    static void copy(const QString& text);
};
