#pragma once
#include <QObject>
#include <functional>

class QWidget;

// The moment a picture is drawn in the window: hears a widget's paint events and, once armed,
// calls back when the next one has been processed (the widget has painted itself into the
// window's backing store). A benchmark's figure that ends on "drawn" stops here.
class PaintWait : public QObject {
public:
    explicit PaintWait(QWidget* widget);
    ~PaintWait() override;

    // Calls done once, after the next paint event of the widget has been processed.
    void arm(std::function<void()> done);
    // Runs the event loop until the next paint event has been processed; false when none came
    // within the time.
    bool next(int timeoutMs = 10000);
    // Paint events processed so far.
    int paints() const { return count; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* widget;
    bool inside = false;
    int count = 0;
    std::function<void()> done;
};
