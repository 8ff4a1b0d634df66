/*
 * Counts down to the next class while the panel shows. show lays the panel out for the interface
 * language, takes the target from ClsTim and, when there is no notice, starts a timer whose events
 * reach tick. tick writes the digits and about once a minute has chkLiv decide between counting
 * and "live". fstRun and clsLiv carry state from tick to tick, so show resets them before a timer
 * starts. hide and the destructor both end the timer through stopCountdown.
 */
#include "app/abt/Tmr.h"
#include "app/abt/BLnk.h"
#include "app/abt/ClsTim.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/CountdownTimer.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Liv.h"
#include "ast/Lng.h"
#include "ast/Pge.h"
#include "ast/Stn.h"
#include "ast/Url.h"
#include "plat/TextField.h"

namespace abt {

namespace {
constexpr qreal BOX = 104, BOX_Y = 500, LBL_Y = 607;
// Offsets in the order days, hours, minutes, seconds. In Persian the days stand rightmost, at 300
// + 141 = 441, and the seconds leftmost, at 300 - 242 = 58; English runs the other way.
const qreal AT_FA[] = {141, 13, -114, -242};
const qreal AT_EN[] = {-242, -114, 13, 141};

TextField* field(QGraphicsItem* parent, qreal x, qreal y, qreal w, qreal h, qreal top = 16)
{
    auto* t = new TextField(parent);
    t->setPos(x, y);
    t->setSize(w, h);
    t->setWordWrap(true);
    t->setAcceptedMouseButtons(Qt::NoButton);
    // Room above the first line for a raised baseline.
    t->setInnerMargins(0, top, 0, 0);
    return t;
}

QString tmr(const QString& key) { return Dta::get(Pge::P_Abt, {QStringLiteral("tmr"), key}); }
}

Tmr::Tmr(QGraphicsItem* parent) : Panel(parent)
{
    txtTtl1 = field(this, 30, 134, 540, 100);
    txtDet1 = field(this, 30, 230, 540, 160);
    txtTtl2 = field(this, 30, 384, 540, 86);
    auto* strip = new Clip(this);
    strip->setBox(QRectF(40, BOX_Y - 16, 520, 190));
    strip->setFill(Col::toColor(Col::Zersh_M), 18);
    for (int i = 0; i < 4; ++i) {
        auto* b = new Clip(this);
        b->setBox(QRectF(0, 0, BOX, BOX));
        b->setFill(Col::toColor(Col::Zard_M), 8);
        boxes.append(b);
    }
    txtDay = field(boxes[0], 0, 10, BOX, BOX - 10, 0);
    txtHur = field(boxes[1], 0, 10, BOX, BOX - 10, 0);
    txtMin = field(boxes[2], 0, 10, BOX, BOX - 10, 0);
    txtSec = field(boxes[3], 0, 10, BOX, BOX - 10, 0);
    lblDay = field(this, 0, LBL_Y, 124, 56, 0);
    lblHur = field(this, 0, LBL_Y, 124, 56, 0);
    lblMin = field(this, 0, LBL_Y, 124, 56, 0);
    lblSec = field(this, 0, LBL_Y, 124, 56, 0);
    txtDet2 = field(this, 30, 684, 540, 76);
    bYt = new BLnk(QStringLiteral("یوتیوب"), QStringLiteral("yt"), [] { return Url::KES_YOUTUBE(); }, true, this);
    bYt->setPos(300, 800);
}

Tmr::~Tmr() { stopCountdown(); }

QString Tmr::notice() { return Stn::lng == Lng::FA ? Liv::noteFa : Liv::noteEn; }

void Tmr::place()
{
    // Each box's left edge, and its label centred under it, measured from the panel's centre.
    const qreal* at = Stn::lng == Lng::FA ? AT_FA : AT_EN;
    const QList<TextField*> lbls{lblDay, lblHur, lblMin, lblSec};
    for (int i = 0; i < 4; ++i) {
        boxes[i]->setPos(300 + at[i], BOX_Y);
        // Half a box to the right reaches the box's middle, and 62 is half the label's width of
        // 124. For the English days the box spans 58 to 162 and the label 48 to 172, both centred
        // on 110.
        lbls[i]->setX(300 + at[i] + BOX / 2 - 62);
    }
}

void Tmr::setTexts()
{
    const QString n = notice();
    // A notice changes the first title as well as the text below it, so both choices must test the
    // same string.
    txtTtl1->setText(n.isEmpty() ? tmr(QStringLiteral("txtTtl1")) : tmr(QStringLiteral("txtTtlNws")));
    // The notice comes from the network: it is shown as plain text, whatever it holds.
    txtDet1->setText(n.isEmpty() ? tmr(QStringLiteral("txtDet1")) : n);
    txtDet2->setText(tmr(QStringLiteral("txtDet2")));
    txtTtl2->setText(tmr(QStringLiteral("txtTtl2")));
    lblDay->setText(tmr(QStringLiteral("lblDay")));
    lblHur->setText(tmr(QStringLiteral("lblHur")));
    lblMin->setText(tmr(QStringLiteral("lblMin")));
    lblSec->setText(tmr(QStringLiteral("lblSec")));
    // Zeros stand until the first tick fills the boxes; with a notice no tick comes and they stay.
    for (TextField* t : {txtDay, txtHur, txtMin, txtSec})
        t->setText(QStringLiteral("0"));
}

void Tmr::setFonts()
{
    const bool fa = Stn::lng == Lng::FA;
    struct F {
        QList<TextField*> t;
        unsigned faSize;
        int faShift;
        unsigned enSize;
        int enShift;
        const QString& colour;
        bool titr;
    };
    for (const F& f : {F{{txtTtl1}, 60, 18, 52, 0, Col::Zersh_M, true}, F{{txtDet1}, 38, 0, 30, 14, Col::Siah_H, false},
                       F{{txtTtl2}, 41, 18, 40, 0, Col::Zersh_M, true}, F{{txtDet2}, 38, 0, 30, 0, Col::Siah_H, false},
                       F{{lblDay, lblHur, lblMin, lblSec}, 44, 14, 44, 5, Col::Zard_M, true},
                       F{{txtDay, txtHur, txtMin, txtSec}, 66, 7, 66, 0, Col::Siah_H, true}}) {
        for (TextField* t : f.t)
            Fnt::setFont(t, fa ? (f.titr ? Fnt::TITR : Fnt::ZAR) : Fnt::FRANKLIN, fa ? f.faSize : f.enSize,
                         fa ? f.faShift : f.enShift, f.colour, Aln::C);
    }
}

void Tmr::stopCountdown()
{
    // Nothing listens to it from now on, and it goes with the next turn of the event loop (it
    // may be the one reporting right now).
    if (cntDwn) {
        disconnect(cntDwn, nullptr, this, nullptr);
        // Without a parent the timer is not deleted along with the panel's children, so a panel
        // that goes while the timer reports does not take it down in the middle of its signal.
        cntDwn->setParent(nullptr);
        cntDwn->deleteLater();
    }
    cntDwn = nullptr;
}

void Tmr::show()
{
    // A panel that already shows keeps its running countdown; tick has to hide it before it can
    // start afresh.
    if (shown())
        return;
    fstRun = true;
    clsLiv = false;
    place();
    setTexts();
    setFonts();
    const QDateTime now = CountdownTimer::utcWallNow();
    // The target lies strictly after now, so a restart at the very start of a class counts towards
    // the one a week later.
    clsDte = ClsTim::next(now);
    stopCountdown();
    if (notice().isEmpty()) {
        cntDwn = new CountdownTimer(clsDte, this);
        connect(cntDwn, &CountdownTimer::countdown, this, &Tmr::tick);
        bYt->init();
        BLnk::placeMarks({bYt});
        bYt->activate();
    } else {
        bYt->deactivate();
    }
    fadeIn();
}

void Tmr::hide()
{
    if (!shown())
        return;
    stopCountdown();
    bYt->deactivate();
    fadeOut();
}

void Tmr::tick(const CountdownEvent& e)
{
    if (e.type == CountdownEvent::COUNTDOWN_COMPLETE) {
        // The class has begun: shown again at once, counting to the next one.
        hideNow();
        show();
        return;
    }
    if (!cntDwn)
        return;
    // The larger units change only when the seconds wrap, as from 10 min 00 s to 9 min 59 s, so
    // all four fields are written at 59 and just the seconds on other ticks. The first tick writes
    // all of them whatever its second. The live state is checked at the same moments, so the end
    // of a class shows at the next 59.
    if (cntDwn->seconds() == QLatin1String("59") || fstRun) {
        fstRun = false;
        chkLiv();
        if (!clsLiv) {
            txtDay->setText(cntDwn->days());
            txtHur->setText(cntDwn->hours());
            txtMin->setText(cntDwn->minutes());
            txtSec->setText(cntDwn->seconds());
        }
    } else if (!clsLiv) {
        txtSec->setText(cntDwn->seconds());
    }
}

void Tmr::chkLiv()
{
    // The state is read from the clock, not from the countdown, which by then already runs to the
    // following class. While live the digits rest at zero; once it is over the title returns and
    // tick writes the digits again right after this call.
    clsLiv = ClsTim::live(CountdownTimer::utcWallNow());
    if (clsLiv) {
        txtTtl2->setText(tmr(QStringLiteral("live")));
        for (TextField* t : {txtDay, txtHur, txtMin, txtSec})
            t->setText(QStringLiteral("0"));
    } else {
        txtTtl2->setText(tmr(QStringLiteral("txtTtl2")));
    }
}

}
