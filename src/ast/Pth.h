#pragma once
#include <QString>
#include <functional>

class QGraphicsObject;

// The global roots: the app root, the night mask, the update-data folder, and what the holders
// may know of the screens. The screen system lives above the holders, so it lends them four
// calls when the app root is made; until then the screen id is empty and the calls do nothing.
class Pth {
public:
    static QGraphicsObject* app;
    static QGraphicsObject* msk;
    static inline const QString dta = QStringLiteral("ZB73/dta/");

    // The id of the screen on show, empty when there is none.
    static QString thsId() { return curId ? curId() : QString(); }
    static inline std::function<QString()> curId;
    // Puts the help screen in place of the current one; nothing is popped from the history.
    static inline std::function<void()> showHlp;
    // Tells a home screen on show that the news badge may have changed.
    static inline std::function<void()> nwsChanged;
    // Puts up the app-wide timed message on the screen on show; it stays hold seconds after
    // its fade-in.
    static inline std::function<void(const QString& text, double hold)> toast;

    // Every field back to its start value (tests): no roots, no calls lent.
    static void reset();
};
