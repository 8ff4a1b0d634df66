#pragma once
#include "plat/Clip.h"
#include <functional>

class EndSignals;
class LifeCycle;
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
    LifeCycle* life = nullptr;
    // SIGTERM, SIGINT and SIGHUP quit as exit does.
    EndSignals* ends = nullptr;

    void init();
    void addPge(Scr* s);
    void remPge(Scr* s);
    void exit();
    void sizFul();
    void sizSml();

    // What the app writes when it goes to the background or quits.
    static void saveAll();
    // The app's life cycle: going to the background (the window minimised or hidden, the
    // session locked; not the loss of the keyboard focus) saves, coming back marks it active.
    static void setActive(bool foreground);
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
