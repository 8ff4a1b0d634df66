#include "app/shw/pgeMnu/selector/Itm.h"
#include "app/shw/pgeMnu/PgeMnu.h"
#include "app/kit/FitText.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "app/shw/pgeMnu/selector/Selector.h"
#include "ast/Stn.h"
#include "plat/TextField.h"

namespace shw::pgemnu {

namespace {
// A label's box, from the clip's origin; texts keep 12 from the edge they start at.
constexpr qreal LBL_W = 180, LBL_H = 60, INDENT = 12;
// The places of icon and label in each language.
constexpr qreal ICN_X_FA = 75, LBL_X_FA = -110;
constexpr qreal ICN_X_EN = -110, LBL_X_EN = -47;

// A label drawn into the label clip: styled for its own language, whatever the interface
// language.
TextField* label(const QString& lng, const QString& text, unsigned enSize)
{
    auto* t = new TextField();
    t->setWordWrap(false);
    t->setAcceptedMouseButtons(Qt::NoButton);
    const bool fa = lng == Lng::FA;
    t->setAutoSize(fa ? TextField::AutoSize::Right : TextField::AutoSize::Left);
    t->setWidth(LBL_W - INDENT);
    const int shift = fa ? 8 : enSize == 32 ? -15 : -10;
    if (fa)
        Fnt::setFont(t, Fnt::TITR, 35, shift, Col::Siah_M, Aln::R);
    else
        Fnt::setFont(t, Fnt::FRANKLIN, enSize, shift, Col::Siah_M, Aln::L);
    t->setDirection(fa ? Qt::RightToLeft : Qt::LeftToRight);
    t->setLocale(fa ? QStringLiteral("fa_IR") : QStringLiteral("en_US"));
    t->setText(text);
    // Centred in the box: the embedded faces sit in their lines as they are, so the field
    // takes the baseline shift back and the glyphs end up where the shift wants them.
    t->setPos(fa ? 0 : INDENT, (LBL_H - t->height()) / 2 + shift);
    kit::FitText::fit(t, t->y(), LBL_W - INDENT);
    return t;
}
}

const QList<Itm::Label>& Itm::labels()
{
    static const QList<Label> all{
        {QStringLiteral("bSav"), QStringLiteral("ذخیره ها"), QStringLiteral("Saved"), 40},
        {QStringLiteral("bCpy"), QStringLiteral("اشتراک"), QStringLiteral("Share"), 40},
        {QStringLiteral("bBok"), QStringLiteral("خط نگهدار"), QStringLiteral("Bookmark"), 36},
        {QStringLiteral("bSer"), QStringLiteral("جستجو"), QStringLiteral("Search"), 40},
        {QStringLiteral("bStn"), QStringLiteral("تنظیمات"), QStringLiteral("Settings"), 40},
        {QStringLiteral("bNgt"), QStringLiteral("شب نما"), QStringLiteral("Dark Mode"), 32},
        {QStringLiteral("bDay"), QStringLiteral("حالت عادی"), QStringLiteral("Nrml. Mode"), 32}};
    return all;
}

Itm::Itm(Selector* s, const QString& i, const QStringList& looks) : Item(s, i)
{
    setArt(QStringLiteral("shw_pgeMnuItm"));
    icnMc = new Clip(this);
    lblMc = new Clip(this);
    lblMc->setBox(QRectF(0, 0, LBL_W, LBL_H));
    lblMc->addFrame();
    for (const QString& look : looks.isEmpty() ? QStringList{id} : looks) {
        icnMc->addFrame(look, QStringLiteral("shw_pgeMnuIcn_") + look);
        for (const Label& l : labels())
            if (l.id == look) {
                for (const QString& lng : {Lng::FA, Lng::EN})
                    lblMc->addToFrame(lblMc->addFrame(look + lng), label(lng, lng == Lng::FA ? l.fa : l.en, l.enSize));
            }
    }
}

void Itm::init()
{
    Btn::init();
    const bool fa = Stn::lng == Lng::FA;
    icnMc->setPos(fa ? ICN_X_FA : ICN_X_EN, 0);
    lblMc->setPos(fa ? LBL_X_FA : LBL_X_EN, -LBL_H / 2);
    showLook();
}

void Itm::activate()
{
    showLook();
    Btn::activate();
}

void Itm::showLook()
{
    const QString look = lookId();
    icnMc->gotoAndStop(look);
    lblMc->gotoAndStop(look + (Stn::lng == Lng::FA ? Lng::FA : Lng::EN));
}

PgeMnu* Itm::menu() const
{
    PgeMnu* m = PgeMnu::current();
    return m && m->selector == selector ? m : nullptr;
}

}
