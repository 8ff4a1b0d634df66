#pragma once
#include "app/Btn.h"

class TextInput;

namespace nte {

// The size button: at the touch-down the next of the five text sizes is chosen, up and down
// between the ends (upward first at each opening); the field takes it when the press ends.
class BSiz : public Btn {
    Q_OBJECT
public:
    explicit BSiz(QGraphicsItem* parent = nullptr);
    void init() override;
    // The step after "S<n>" in the direction held; turns the direction at the ends.
    static QString next(const QString& step, bool& upward);
    // The size of step n from the default size: 80% to 120% of it, the fraction dropped.
    static unsigned sizeOf(unsigned defSiz, int n);
    static void setSiz(const QString& step);
    TextInput* field = nullptr;
    bool upward = true;

protected:
    void touched(QPointF scenePos) override;
    void act() override;
};

}
