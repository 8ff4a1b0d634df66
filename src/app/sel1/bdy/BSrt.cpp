#include "app/sel1/bdy/BSrt.h"
#include "app/kit/FitText.h"
#include "app/sel1/Sel1.h"
#include "app/sel1/Srt.h"
#include "app/sel1/ftr/Ftr.h"
#include "ast/Aln.h"
#include "app/sel1/bdy/Bdy.h"
#include "app/sel1/bdy/ChpLst.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "plat/TextField.h"

namespace sel1 {

namespace {
constexpr qreal NUM_W = 230, NME_W = 310, H = 62;
}

BSrt::BSrt(bool number, QGraphicsItem* parent) : Btn(parent), byNumber(number)
{
    // No second press until this one is done.
    setPress(Press::Once);
    const qreal w = byNumber ? NUM_W : NME_W;
    setBox(QRectF(-w / 2, -H / 2, w, H));
    setArt(byNumber ? QStringLiteral("sel1_srtNum") : QStringLiteral("sel1_srtNme"));
    txtMc = new Clip(this);
    // The looks: the interface language, then the direction; the label is the same in both
    // directions of a language, the arrow tells them apart.
    const QStringList suffixes = byNumber ? QStringList{QStringLiteral("_12"), QStringLiteral("_21")}
                                          : QStringList{QStringLiteral("_AZ"), QStringLiteral("_ZA")};
    for (const QString& lng : {Lng::FA, Lng::EN}) {
        for (const QString& sfx : suffixes) {
            const int f = txtMc->addFrame(lng + sfx);
            auto* t = new TextField();
            // The label keeps clear of the arrow, which stands at the toggle's outer end.
            t->setSize(w - 70, H + 20);
            t->setWordWrap(false);
            t->setY(lng == Lng::FA ? -H / 2 - 6 : -H / 2 - 2);
            Fnt::setFont(t, lng, lng == Lng::FA ? Fnt::TITR : Fnt::FRANKLIN, 40, 0, Col::Zard_L, Aln::C);
            if (byNumber)
                t->setText(lng == Lng::FA ? QStringLiteral("1     114") : QStringLiteral("1    114"));
            else
                t->setText(lng == Lng::FA ? QStringLiteral("الف      ی") : QStringLiteral("A     Z"));
            // In the middle of the toggle, clear of its edges.
            kit::FitText::fit(t, t->y(), w - 70, H - 2 * 12);
            kit::FitText::centre(t, 0);
            txtMc->addToFrame(f, t);
        }
    }
    txtMc->gotoAndStop(1);
    bgHl = new Clip(txtMc);
    bgHl->setArt(byNumber ? QStringLiteral("sel1_bgHlNum") : QStringLiteral("sel1_bgHlNme"));
    arwMc = new Clip(this);
    arwMc->addFrame(QStringLiteral("AZ"), QStringLiteral("sel1_arwAZ"));
    arwMc->addFrame(QStringLiteral("ZA"), QStringLiteral("sel1_arwZA"));
}

QString BSrt::ascending() const { return byNumber ? QStringLiteral("_12") : QStringLiteral("_AZ"); }

void BSrt::init()
{
    Btn::init();
    // Each toggle stands above its column, its arrow on the side of the nearer screen edge.
    const bool fa = Stn::lng == Lng::FA;
    const bool left = byNumber == fa;
    const qreal w = byNumber ? NUM_W : NME_W;
    setPos(left ? 20 + w / 2 : 580 - w / 2, 152);
    arwMc->setPos(left ? -w / 2 + 30 : w / 2 - 30, 0);
    for (QGraphicsItem* t : txtMc->childItems())
        if (t != bgHl)
            t->setX(left ? -w / 2 + 52 : -w / 2 + 18);
    update();
}

void BSrt::update(bool)
{
    const QString& o = Sel::sel1SrtTyp;
    const QString lng = Stn::lng == Lng::FA ? Lng::FA : Lng::EN;
    bool active;
    QString sfx = ascending();
    if (byNumber) {
        active = o == Srt::Num12 || o == Srt::Num21;
        if (o == Srt::Num21)
            sfx = QStringLiteral("_21");
    } else {
        active = o == Srt::LtrAZ || o == Srt::LtrZA;
        if (o == Srt::LtrZA)
            sfx = QStringLiteral("_ZA");
    }
    txtMc->gotoAndStop(lng + sfx);
    bgHl->setVisible(!active);
    arwMc->setVisible(active);
    arwMc->gotoAndStop(sfx == ascending() ? QStringLiteral("AZ") : QStringLiteral("ZA"));
}

void BSrt::act()
{
    // The next order follows from the look this toggle shows.
    const bool showsAscendingActive = txtMc->currentLabel().endsWith(ascending()) && !bgHl->isVisible();
    if (byNumber)
        Sel::sel1SrtTyp = showsAscendingActive ? Srt::Num21 : Srt::Num12;
    else
        Sel::sel1SrtTyp = showsAscendingActive ? Srt::LtrZA : Srt::LtrAZ;
    update();
    if (other)
        other->update();
    // Back to no chapter marked; the list keeps its scroll position.
    if (Sel1* s = Sel1::current()) {
        s->bdy->chpBrd->chpLst->setLbl();
        s->bdy->chpBrd->chpLst->hideBar();
        s->ftr->bSel->hideNow();
        s->ftr->bKey->show();
    }
    Sel::chpNum = 0;
    activate();
}

}
