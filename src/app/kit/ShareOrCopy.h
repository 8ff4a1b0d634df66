#pragma once
#include <QString>

class Scr;

namespace kit {

// Hands a text to the system's share sheet, or where there is none copies it to the clipboard
// and confirms with a toast on the screen; the toast shows only when the clipboard took the text.
class ShareOrCopy {
public:
    // what: the text's name in the log line of a failed copy.
    static void run(Scr* on, const QString& text, const QString& copied, const QString& what);
};

}
