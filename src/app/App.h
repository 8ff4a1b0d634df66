#pragma once
#include "plat/Clip.h"
#include <functional>

class Loading;
class Scr;

// The app root: laid out in the 600 x 1000 design space, holding two fixed children (its
// background and the loading cover) and then the one current screen.
class App : public Clip {
    Q_OBJECT
public:
    App();
    static App* i;
    // The current screen: always the app root's third child.
    static Scr* thsPge();
    static inline bool isActive = true;

    Clip* lay = nullptr;
    Loading* loading = nullptr;

    void init();
    void addPge(Scr* s);
    void remPge(Scr* s);
    void exit();
    void sizFul();
    void sizSml();

    // What the app writes when it goes to the background or quits.
    static void saveAll();
    // The app's life cycle: leaving the foreground saves, coming back marks it active.
    static void onState(Qt::ApplicationState s);
    // How the app ends; tests replace it.
    static inline std::function<void()> quit;
    // isActive and quit back to their start values (tests).
    static void reset()
    {
        isActive = true;
        quit = nullptr;
    }
    // The back key, and Backspace while no text input has the focus.
    static void onBack();
    // When the reader's fonts are made ahead after the start.
    static constexpr int PREPARE_MS = 700;
};
