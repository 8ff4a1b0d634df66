#pragma once
#include "app/Btn.h"
#include <QList>
#include <functional>

class TextField;

namespace abt {

// A link button of the About panels: opens its address in the system browser, at the
// touch-down (or, with a label, at the end of its press). A small one is marked with a short
// name of where it leads, in the interface language; the label of a large one is set by its
// panel.
class BLnk : public Btn {
    Q_OBJECT
public:
    BLnk(const QString& faMark, const QString& enMark, std::function<QString()> link, bool atTouch,
         QGraphicsItem* parent = nullptr);
    // Marks it as a button and shows its mark.
    void init() override;
    // The marks of a row of small buttons, once shown: one size, the largest at which each fits
    // its button, on one line through the buttons' middle.
    static void placeMarks(const QList<BLnk*>& links);
    std::function<QString()> link;
    TextField* txtLbl = nullptr;
    const QString faMark, enMark;

protected:
    void act() override;
};

}
