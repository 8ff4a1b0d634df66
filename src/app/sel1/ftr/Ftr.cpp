#include "app/sel1/ftr/Ftr.h"
#include "app/kit/FitText.h"
#include "app/kit/Pop.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "app/Mov.h"
#include "ast/Pge.h"
#include "ast/Qrn.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "ast/Str.h"
#include "plat/TextField.h"

namespace sel1 {

BPop::BPop(QGraphicsItem* parent) : Btn(parent) {}

void BPop::show()
{
    if (!pop)
        pop = new Pop(this, Anm::ms(0.5), Anm::ms(1), 0, Col::toColor(Col::GS_Zersh_M));
    pop->show();
}

void BPop::hide()
{
    if (!pop)
        pop = new Pop(this, Anm::ms(0.5), Anm::ms(1), 0, Col::toColor(Col::GS_Zersh_M));
    pop->hide();
}

void BPop::hideNow()
{
    if (!pop)
        pop = new Pop(this, Anm::ms(0.5), Anm::ms(1), 0, Col::toColor(Col::GS_Zersh_M));
    pop->hideNow();
}

BSel::BSel(QGraphicsItem* parent) : BPop(parent)
{
    setArt(QStringLiteral("sel1_bSel"));
    setVisible(false);
}

void BSel::act() { Mov::fwd(Pge::P_VerNum); }

BTxt::BTxt(const QString& faText, const QString& enText, QGraphicsItem* parent) : BPop(parent)
{
    for (const QString& lng : {Lng::FA, Lng::EN}) {
        const int f = addFrame(lng, QStringLiteral("sel1_bTxt"));
        auto* t = new TextField();
        t->setSize(150, 70);
        t->setWordWrap(false);
        t->setPos(-75, lng == Lng::FA ? -36 : -21);
        Fnt::setFont(t, lng, lng == Lng::FA ? Fnt::TITR : Fnt::FRANKLIN, lng == Lng::FA ? 30 : 24, 0, Col::Zard_L, Aln::C);
        t->setText(lng == Lng::FA ? faText : enText);
        // In the middle of the button, clear of its edges.
        kit::FitText::fit(t, t->y(), 146 - 2 * 12, 66 - 2 * 11);
        kit::FitText::centre(t, 0);
        addToFrame(f, t);
        (lng == Lng::FA ? fa : en) = t;
    }
}

QString BTxt::look() const { return Stn::lng == Lng::FA ? Lng::FA : Lng::EN; }

TextField* BTxt::label(const QString& lng) const { return lng == Lng::FA ? fa : en; }

void BTxt::init()
{
    Btn::init();
    gotoAndStop(look());
}

BJoz::BJoz(QGraphicsItem* parent) : BTxt(QStringLiteral("جزء"), QStringLiteral("Joz'e"), parent) {}

void BJoz::act()
{
    Stn::shwTyp = Snd::TYPE_VER;
    Mov::fwd(Pge::P_JozNum);
}

BPge::BPge(QGraphicsItem* parent) : BTxt(QStringLiteral("صفحه"), QStringLiteral("Page"), parent) {}

QString BPge::look() const { return Stn::lng; }

void BPge::act()
{
    Stn::shwTyp = Snd::TYPE_VER;
    Mov::fwd(Pge::P_PgeNum);
}

BKey::BKey(QGraphicsItem* parent) : BTxt(QStringLiteral("آیه کلیدی"), QStringLiteral("Key Verse"), parent)
{
    // One press draws once: later touches are not heard.
    setPress(Press::Once);
}

QPair<unsigned, unsigned> BKey::draw()
{
    // Only entries that name a verse count: an empty line (the end of the file) or a damaged
    // entry would open a verse no one chose.
    QList<QPair<unsigned, unsigned>> verses;
    for (const QString& e : std::as_const(Dta::keyVer)) {
        const unsigned c = Sel::num(e.section(QLatin1Char(':'), 0, 0));
        const unsigned v = Sel::num(e.section(QLatin1Char(':'), 1, 1));
        if (e.contains(QLatin1Char(':')) && v >= 1 && v <= Qrn::ttlVer(c))
            verses.append({c, v});
    }
    if (verses.isEmpty())
        return {1, 1};
    const int i = Str::random(0, int(verses.size()) - 1).toInt();
    return verses.value(std::clamp(i, 0, int(verses.size()) - 1));
}

void BKey::act()
{
    const auto cv = draw();
    Sel::chpNum = cv.first;
    Sel::verNum = cv.second;
    Mov::fwd(Pge::P_Shw);
}

Ftr::Ftr(QGraphicsItem* parent) : kit::Ftr(parent)
{
    // Back at the side where lines start, the way on at the other.
    bBck = back(this);
    bSel = new BSel(this);
    bJoz = new BJoz(this);
    bPge = new BPge(this);
    bKey = new BKey(this);
    row({{bBck, 62}, {bSel, 508}, {bJoz, 198}, {bPge, 350}, {bKey, 508}});
}

}
