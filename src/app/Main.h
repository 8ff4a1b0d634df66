#pragma once
#include "plat/Stage.h"
#include <QGraphicsView>

class App;
class MaskInv;

// The one window: a view of the 600 x 1000 design space stretched to the window, holding the
// app root and, above it, the night mask. w and h are the window's size in pixels.
class Main : public QGraphicsView {
    Q_OBJECT
public:
    Main();
    ~Main() override;
    static Main* i;
    static inline int w = int(Stage::W);
    static inline int h = int(Stage::H);
    // w and h back to the design size they start with (tests).
    static void reset()
    {
        w = int(Stage::W);
        h = int(Stage::H);
    }

    Stage* stage = nullptr;
    MaskInv* maskInv = nullptr;
    App* app = nullptr;

    // The start of the app: a pending data update, the five start tables, the operating
    // system, the night mask, then the app root.
    void start();
    // The window as the program opens it: its first size, shown, then started.
    void open();
    static void updDta();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void fit();
};
