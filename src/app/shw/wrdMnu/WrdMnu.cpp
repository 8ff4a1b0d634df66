#include "app/App.h"
#include "app/shw/wrdMnu/WrdMnu.h"
#include "app/shw/Shw.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Pth.h"
#include "ast/Qrn.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "ast/Stn.h"
#include "plat/TextField.h"

namespace shw {

namespace {
// The selector's origin, so that its rows stand centred on the panel.
constexpr QPointF SELECTOR_AT(-110, -150);
constexpr qreal BTN_X = 135, BTN_Y = 222;
constexpr qreal TTL_Y = -247; // the centre of the title band

// Element i of the line split at single spaces; the empty text when there is none.
QString word(const QString& line, qsizetype i)
{
    const QStringList parts = line.split(QLatin1Char(' '));
    return i >= 0 && i < parts.size() ? parts.at(i) : QString();
}

QString line(const QStringList& table, unsigned id)
{
    return qsizetype(id) < table.size() ? table.at(qsizetype(id)) : QString();
}
}

WrdMnu::WrdMnu(QGraphicsItem* parent) : Overlay(parent) { setArt(QStringLiteral("shw_wrdMnu")); }

void WrdMnu::build()
{
    if (ttl)
        return;
    ttl = new TextField(this);
    ttl->setWordWrap(false);
    ttl->setAutoSize(TextField::AutoSize::Center);
    ttl->setWidth(500);
    ttl->setX(-250);
    ttl->setAcceptedMouseButtons(Qt::NoButton);
    selector = new wrdmnu::Selector(this);
    selector->setPos(SELECTOR_AT);
    bOk = new wrdmnu::BOk(this);
    bCcl = new wrdmnu::BCcl(this);
    bOk->setPos(BTN_X, BTN_Y);
    bCcl->setPos(-BTN_X, BTN_Y);
    if (screenInit)
        initParts();
}

WrdMnu* WrdMnu::current()
{
    auto* r = dynamic_cast<Shw*>(App::thsPge());
    return r ? r->wrdMnu : nullptr;
}

WrdMnu::Forms WrdMnu::forms(const QString& fulLine, const QString& serLine, const QString& rutLine, unsigned wrdNum)
{
    // Each form is the wrdNum-th word of its line; the search-form line starts with a space,
    // so its element 0 is empty and its words are counted from element 1. Position 0 names
    // no word.
    if (wrdNum == 0)
        return {};
    const qsizetype n = qsizetype(wrdNum);
    return {word(fulLine + QLatin1Char(' '), n - 1), word(serLine, n), word(rutLine, n - 1)};
}

void WrdMnu::setData()
{
    build();
    const unsigned c = Sel::chpNum, v = Sel::verNum;
    const Forms f = forms(line(Dta::qrnFul, Qrn::getVerID(c, v)), line(Dta::qrnSerAry, Ser::getVerID(c, v)),
                          line(Dta::qrnRutAry, Ser::getVerID(c, v)), Ser::wrdNum);
    Ser::wrdMnuTtl = f.ttl;
    Ser::wrdMnuWrd = f.wrd;
    Ser::wrdMnuRut = f.rut;
    ttl->setText(Ser::wrdMnuTtl);
    ttl->setY(TTL_Y - ttl->height() / 2);
}

void WrdMnu::init()
{
    screenInit = true;
    if (ttl)
        initParts();
}

void WrdMnu::initParts()
{
    // The word is Arabic: right to left in either interface.
    Fnt::setFont(ttl, Fnt::NASKH, 66, -10, Col::Zard_M, Aln::C, 0, false, true);
    bOk->init();
    bCcl->init();
    selector->init();
}

void WrdMnu::activate()
{
    build();
    selector->selBg->setVisible(false);
    bOk->setVisible(false);
    bCcl->activate();
    bOk->activate();
    selector->activate();
    Overlay::activate();
}

void WrdMnu::deactivate()
{
    if (ttl) {
        bCcl->deactivate();
        bOk->deactivate();
        selector->deactivate();
    }
    Overlay::deactivate();
}

// The English interface has no word menu: its double tap goes to the smart search.
bool WrdMnu::mayOpen() const { return Stn::lng == Lng::FA; }

void WrdMnu::back() { bCcl->doBtn(); }

}
