#pragma once
#include "app/shw/bdy/sndSel/BtnKnd.h"
#include "app/shw/bdy/sndSel/BtnQry.h"
#include "app/shw/bdy/sndSel/BtnTaf.h"
#include "app/shw/bdy/sndSel/BtnVer.h"
#include "app/shw/bdy/sndSel/PlyTyp.h"
#include "app/Prt.h"
#include <QPointer>
#include <functional>

class QAbstractAnimation;

namespace shw {

// The audio-source selector over the text board: one row per audio kind, the chosen one
// ticked, and under them the label that tells how the chosen kind's file for the reader's
// verse will be had. The idle cover opens it when no kind has been chosen yet; its start and
// back buttons lie in the player panel. It counts as visible until its fade-out ends.
class SndSel : public Prt {
    Q_OBJECT
public:
    explicit SndSel(QGraphicsItem* parent = nullptr);
    // The rows, then the label.
    void init() override;
    // Starts the connectivity probe, ticks the chosen kind, lets the rows listen and fades in.
    void show();
    // The rows stop listening at once; fades out, then invisible.
    void hide();
    // Ticks the row of the chosen kind (Stn::shwTyp), any other value ticking none, and
    // recomputes the label.
    void update(bool withBody = true) override;

    BtnTaf* btnTaf;
    BtnVer* btnVer;
    BtnQry* btnQry;
    PlyTyp* plyTyp;

private:
    QList<BtnKnd*> rows() const { return {btnTaf, btnVer, btnQry}; }
    void fadeTo(qreal alpha, std::function<void()> end = {});
    bool open = false;
    QPointer<QAbstractAnimation> fade;
};

}
