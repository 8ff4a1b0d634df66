#pragma once
#include "app/Prt.h"
#include "ast/Qrn.h"
#include <QPointer>
#include <QStringList>

class QAbstractAnimation;
class TextField;

namespace sel1 {

// The list of the 114 chapters: two text fields, the numbers and the names, one row of 70
// units each, and the selection bar. A touch that moves less than 3 units up or down on the
// list, measured in the list's own coordinates, is a tap on the row under the pointer.
class ChpLst : public Prt {
    Q_OBJECT
public:
    explicit ChpLst(QGraphicsItem* parent = nullptr);
    static constexpr int itemHeight = 70;
    static constexpr int ROWS = int(Qrn::CHAPTERS);

    void init() override;
    void activate() override;
    void deactivate() override;
    // Fills both columns for the current order and interface language.
    void setLbl();
    // The chapter of the row at that height in the list, for the current order; 0 for none.
    unsigned findChapter(int y) const;
    // The entry shown in row r (1 to 114): a chapter number and a name joined by "|".
    QString entryOf(int row) const;
    // Where the list can be touched, in scene coordinates; a pointer that leaves it ends
    // the touch.
    void setVisibleArea(QGraphicsItem* area) { visibleArea = area; }

    Clip* list = nullptr;
    TextField* txtNum = nullptr;
    TextField* txtNme = nullptr;
    Clip* bgSel = nullptr;

    int onDownY = 0;
    int itmNum = 0;
    QStringList chpFaSrtNum12, chpFaSrtNmeAZ, chpEnSrtNum12, chpEnSrtNmeAZ;
    QStringList chpFaSrtNum21, chpFaSrtNmeZA, chpEnSrtNum21, chpEnSrtNmeZA;

    // Hides the selection bar at once.
    void hideBar();

private:
    void pressed(QPointF scenePos);
    void moved(QPointF scenePos);
    void ended(QPointF scenePos);
    void setMarker(int row);
    const QStringList& sequence() const;
    bool listening = false;
    bool touching = false;
    QGraphicsItem* visibleArea = nullptr;
    QPointer<QAbstractAnimation> fade;
};

}
