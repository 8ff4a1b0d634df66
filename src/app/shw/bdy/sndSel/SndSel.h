#pragma once
#include "app/shw/bdy/sndSel/BtnKnd.h"
#include "app/shw/bdy/sndSel/BtnQry.h"
#include "app/shw/bdy/sndSel/BtnTaf.h"
#include "app/shw/bdy/sndSel/BtnVer.h"
#include "app/Prt.h"
#include <QPointer>
#include <functional>

class QAbstractAnimation;

namespace shw {

// The audio-source selector over the text board: one row per audio kind, the chosen one
// ticked. The idle cover opens it when no kind has been chosen yet; its start and back
// buttons lie in the player panel. It counts as visible until its fade-out ends.
class SndSel : public Prt {
    Q_OBJECT
public:
    explicit SndSel(QGraphicsItem* parent = nullptr);
    void init() override;
    // Starts the connectivity probe, ticks the chosen kind, lets the rows listen and fades in.
    void show();
    // The rows stop listening at once; fades out, then invisible.
    void hide();
    // Ticks the row of the chosen kind (Stn::shwTyp); any other value ticks none.
    void update(bool withBody = true) override;

    BtnTaf* btnTaf;
    BtnVer* btnVer;
    BtnQry* btnQry;

private:
    QList<BtnKnd*> rows() const { return {btnTaf, btnVer, btnQry}; }
    void fadeTo(qreal alpha, std::function<void()> end = {});
    bool open = false;
    QPointer<QAbstractAnimation> fade;
};

}
