#pragma once
#include "app/Prt.h"
#include <functional>

class Btn;
class Timer;

namespace pkgShw {

// The small player that opens over the chosen row: play, pause, stop, ±15 s and the bar, whose
// fill follows the position every second and where a touch seeks. It follows the package
// player's reports while it is open.
class Player : public Prt {
    Q_OBJECT
public:
    explicit Player(QGraphicsItem* parent = nullptr);
    // Opens over the row (when closed) and plays the file once it has faded in.
    void open(const QString& file);
    // Closes: everything off, then the fade-out; onClosed at its end.
    void close();
    bool isOpen() const { return opened; }
    void deactivate() override;

    // The seek of a touch at x units from the bar's left edge.
    void seekAt(qreal x);
    // The fill to p units of the bar, only for 0 <= p <= the bar's width.
    void setPosition(double p);
    // The refresh of a tick.
    void refresh();
    qreal fillWidth() const;

    static constexpr qreal BAR_W = 300;

    Btn* bPly = nullptr;
    Btn* bPus = nullptr;
    Btn* bStp = nullptr;
    Btn* bBck15 = nullptr;
    Btn* bFwd15 = nullptr;
    Clip* bar = nullptr;
    Clip* sld = nullptr;
    Timer* tick = nullptr;

    // Stop pressed; the player's end of a file; a failure that closed it (with its message).
    std::function<void()> onStop;
    std::function<void(const QString& why)> onFailed;
    std::function<void()> onClosed;

private:
    void report();
    void barOn(bool on);
    bool opened = false;
    bool stopping = false;
};

}
