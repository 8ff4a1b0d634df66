#include "app/sel1/bdy/ChpLst.h"
#include "app/sel1/Sel1.h"
#include "app/sel1/Srt.h"
#include "app/sel1/ftr/Ftr.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "plat/Tween.h"
#include <algorithm>

namespace sel1 {

namespace {
// A section of a list file, split into its elements: element 0 is the empty one before the
// first comma.
QStringList section(const QStringList& file, int n) { return file.value(n).split(QLatin1Char(',')); }

QStringList reversed(QStringList l)
{
    std::reverse(l.begin(), l.end());
    return l;
}
}

ChpLst::ChpLst(QGraphicsItem* parent) : Prt(parent)
{
    setBox(QRectF(0, 0, 560, ROWS * itemHeight + 10));
    list = new Clip(this);
    list->setBox(QRectF(0, 0, 560, ROWS * itemHeight + 10));
    bgSel = new Clip(list);
    bgSel->setArt(QStringLiteral("sel1_bgSel"));
    bgSel->setVisible(false);
    txtNum = new TextField(list);
    txtNme = new TextField(list);
    for (TextField* t : {txtNum, txtNme}) {
        t->setWordWrap(false);
        t->setAcceptedMouseButtons(Qt::NoButton);
    }
    connect(list, &Clip::down, this, &ChpLst::pressed);
    connect(list, &Clip::drag, this, &ChpLst::moved);
    connect(list, &Clip::up, this, &ChpLst::ended);
}

void ChpLst::init()
{
    hideBar();
    chpFaSrtNum12 = section(Dta::sel1Fa, 1);
    chpFaSrtNmeAZ = section(Dta::sel1Fa, 2);
    chpEnSrtNmeAZ = section(Dta::sel1En, 1);
    chpEnSrtNum12 = section(Dta::sel1En, 2);
    chpFaSrtNum21 = reversed(chpFaSrtNum12);
    chpFaSrtNmeZA = reversed(chpFaSrtNmeAZ);
    chpEnSrtNum21 = reversed(chpEnSrtNum12);
    chpEnSrtNmeZA = reversed(chpEnSrtNmeAZ);

    // The numbers stand on the side where lines end, the names where they start.
    const bool fa = Stn::lng == Lng::FA;
    const qreal numW = 190, nmeW = 560 - numW;
    const qreal h = ROWS * itemHeight + 10;
    txtNum->setSize(numW, h);
    txtNme->setSize(nmeW, h);
    txtNum->setPos(fa ? 0 : nmeW, fa ? -4 : -13);
    txtNme->setPos(fa ? numW : 0, fa ? -6 : -13);
    if (fa) {
        Fnt::setFont(txtNum, Fnt::TITR, 44, 0, Col::Zersh_M, Aln::C, itemHeight, true);
        Fnt::setFont(txtNme, Fnt::TITR, 46, 0, Col::Siah_H, Aln::R, itemHeight, true);
    } else {
        Fnt::setFont(txtNum, Fnt::FRANKLIN, 36, -22, Col::Zersh_M, Aln::C, itemHeight, true);
        Fnt::setFont(txtNme, Fnt::FRANKLIN, 36, -22, Col::Siah_H, Aln::L, itemHeight, true);
    }
    setLbl();
}

const QStringList& ChpLst::sequence() const
{
    const bool fa = Stn::lng == Lng::FA;
    const QString& o = Sel::sel1SrtTyp;
    if (o == Srt::Num21)
        return fa ? chpFaSrtNum21 : chpEnSrtNum21;
    if (o == Srt::LtrAZ)
        return fa ? chpFaSrtNmeAZ : chpEnSrtNmeAZ;
    if (o == Srt::LtrZA)
        return fa ? chpFaSrtNmeZA : chpEnSrtNmeZA;
    return fa ? chpFaSrtNum12 : chpEnSrtNum12;
}

QString ChpLst::entryOf(int row) const
{
    // The ascending sequences keep their empty element in front, the reversed ones at the end.
    const QString& o = Sel::sel1SrtTyp;
    const bool descending = o == Srt::Num21 || o == Srt::LtrZA;
    return sequence().value(descending ? row - 1 : row).trimmed();
}

void ChpLst::setLbl()
{
    QString nums, names;
    for (int r = 1; r <= ROWS; ++r) {
        const QString e = entryOf(r);
        nums += e.section(QLatin1Char('|'), 0, 0).trimmed() + QLatin1Char('\n');
        names += e.section(QLatin1Char('|'), 1).trimmed() + QLatin1Char('\n');
    }
    txtNum->clear();
    txtNme->clear();
    txtNum->setText(nums);
    txtNme->setText(names);
}

unsigned ChpLst::findChapter(int y) const
{
    const int row = std::clamp(y / itemHeight + 1, 1, ROWS);
    const QString& o = Sel::sel1SrtTyp;
    if (o == Srt::Num21)
        return unsigned(ROWS + 1 - row);
    if (o == Srt::LtrAZ || o == Srt::LtrZA) {
        const unsigned c = Sel::num(entryOf(row).section(QLatin1Char('|'), 0, 0));
        return c <= unsigned(ROWS) ? c : 0;
    }
    return unsigned(row);
}

void ChpLst::activate()
{
    listening = true;
    touching = false;
    list->setTouch(true);
}

void ChpLst::deactivate()
{
    listening = false;
    touching = false;
    list->setTouch(false);
}

void ChpLst::pressed(QPointF p)
{
    if (!listening)
        return;
    touching = true;
    onDownY = int(list->mapFromScene(p).y());
}

void ChpLst::moved(QPointF p)
{
    // The pointer rolling out of the list ends the touch there.
    if (touching && visibleArea && !visibleArea->sceneBoundingRect().contains(p))
        ended(p);
}

void ChpLst::ended(QPointF p)
{
    if (!listening || !touching)
        return;
    touching = false;
    const int y = int(list->mapFromScene(p).y());
    if (std::abs(y - onDownY) >= 3)
        return;
    const int row = std::clamp(y / itemHeight + 1, 1, ROWS);
    const unsigned chp = findChapter(y);
    if (chp == 0 || chp == Sel::chpNum)
        return;
    itmNum = row;
    Sel::chpNum = chp;
    setMarker(row);
}

void ChpLst::setMarker(int row)
{
    if (!bgSel->isVisible()) {
        bgSel->setVisible(true);
        if (Sel1* s = Sel1::current()) {
            s->ftr->bSel->show();
            s->ftr->bKey->hide();
        }
    }
    if (fade)
        Tween::stop(fade);
    bgSel->setOpacity(0);
    bgSel->setPos(0, (row - 1) * itemHeight + 9);
    fade = Tween::play(Tween::to(bgSel, "alpha", 1.0, Anm::ms(1.5)), bgSel);
}

void ChpLst::hideBar()
{
    if (fade)
        Tween::stop(fade);
    fade = nullptr;
    bgSel->setVisible(false);
}

}
