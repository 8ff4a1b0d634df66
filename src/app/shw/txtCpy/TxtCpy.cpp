/*
 * Lets the user pick parts of the selected verse and builds the text to share from them. The rows
 * write the Stn::cpyTyp flags; update turns the flags into ticks and Share's visibility, and
 * shareText reads the same flags when Share is pressed. shareText looks up the verse's data and
 * logs what it cannot find, while compose just joins the parts it is given, so it needs no loaded
 * tables.
 */
#include "app/shw/txtCpy/TxtCpy.h"
#include "app/shw/Shw.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Qrn.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "plat/Log.h"

namespace shw {

namespace {
const QString CRLF = QStringLiteral("\r\n");
constexpr qreal ROW_Y[3] = {-110, -20, 70};
constexpr qreal BTN_Y = 175, BTN_X = 135;
}

TxtCpy::TxtCpy(QGraphicsItem* parent) : Overlay(parent)
{
    setArt(QStringLiteral("shw_txtCpy"));
    ttl = new TextField(this);
    ttl->setWordWrap(false);
    ttl->setAutoSize(TextField::AutoSize::Center);
    ttl->setWidth(520);
    ttl->setAcceptedMouseButtons(Qt::NoButton);
    bAr = new BAr(this);
    bTr = new BTr(this);
    bFn = new BFn(this);
    bAr->setPos(0, ROW_Y[0]);
    bTr->setPos(0, ROW_Y[1]);
    bFn->setPos(0, ROW_Y[2]);
    bCpy = new BCpy(this);
    bCcl = new BCcl(this);
    bCpy->setPos(BTN_X, BTN_Y);
    bCcl->setPos(-BTN_X, BTN_Y);
}

void TxtCpy::init()
{
    closeNow();
    for (Btn* b : QList<Btn*>{bAr, bTr, bFn, bCpy, bCcl})
        b->init();
}

void TxtCpy::update(bool)
{
    const QList<Tck*> rows{bAr, bTr, bFn};
    for (Tck* r : rows)
        r->tick->setVisible(false);
    for (Tck* r : rows)
        if (r->isOn())
            r->tick->setVisible(true);
    // With no part chosen the text would be the bare reference, so Share is withdrawn.
    if (!Stn::cpyTypAr && !Stn::cpyTypTr && !Stn::cpyTypFn)
        bCpy->hide();
    else
        bCpy->show();
}

void TxtCpy::activate()
{
    // Settles Share's visibility before bCpy->activate below, because a CpyBtn listens only while
    // shown.
    update();
    ttl->setText(Dta::get(QStringLiteral("shw"), {QStringLiteral("txtCpy"), QStringLiteral("ttl")}));
    if (Stn::lng == Lng::FA) {
        Fnt::setFont(ttl, Fnt::TITR, 34, 0, Col::Zard_M, Aln::C);
        ttl->setPos(-260, -252);
    } else {
        Fnt::setFont(ttl, Fnt::FRANKLIN, 30, -20, Col::Zard_M, Aln::C);
        ttl->setPos(-260, -262);
    }
    bCcl->activate();
    bCpy->activate();
    bAr->activate();
    bTr->activate();
    bFn->activate();
    Overlay::activate();
}

void TxtCpy::deactivate()
{
    for (Btn* b : QList<Btn*>{bAr, bTr, bFn, bCpy, bCcl})
        b->deactivate();
    Overlay::deactivate();
}

void TxtCpy::back() { bCcl->doBtn(); }

QString TxtCpy::reference(unsigned chp, unsigned ver) { return Qrn::title(chp, ver); }

QString TxtCpy::compose(const QString& ref, const std::optional<QString>& arabic, const std::optional<QString>& entry,
                        bool ar, bool tr, bool fn)
{
    QString s = ref;
    if (ar && arabic)
        s += CRLF + *arabic + QLatin1Char(' ');
    if (entry) {
        // The rule of underscores parts the translation from its footnotes; the line break
        // just before the rule belongs to neither. An entry that starts with the rule has an
        // empty translation.
        const qsizetype u = entry->indexOf(QLatin1Char('_'));
        // For "abc\n__1" u is 4 and left(3) gives "abc". For an entry that starts with the rule u
        // is 0, and the max matters: left(-1) would return the whole entry.
        if (tr)
            s += CRLF + (u < 0 ? *entry : entry->left(std::max<qsizetype>(0, u - 1)));
        // No underscore makes u -1: no footnotes, and no empty line in their place.
        if (fn && u >= 0)
            s += CRLF + entry->mid(u);
    }
    return s;
}

QString TxtCpy::shareText()
{
    const unsigned c = Sel::chpNum, v = Sel::verNum;
    // The chapter is checked first, so ttlVer is asked only about chapters from 1 to CHAPTERS. A
    // selection outside the ranges leaves both parts unset and yields the reference alone.
    const bool known = c >= 1 && c <= Qrn::CHAPTERS && v >= 1 && v <= Qrn::ttlVer(c);
    std::optional<QString> arabic, entry;
    if (known && Stn::cpyTypAr) {
        const qsizetype id = Qrn::getVerID(c, v);
        if (id < Dta::qrnFul.size())
            arabic = Dta::qrnFul[id];
        else
            qCWarning(lcShare).noquote() << QStringLiteral("Share: no Arabic text of ") + QString::number(c) + QLatin1Char(':') + QString::number(v);
    }
    // One entry holds both translation and footnotes, so either choice loads it.
    if (known && (Stn::cpyTypTr || Stn::cpyTypFn)) {
        // The chapter file of the interface language, when it is this chapter's.
        const QStringList& file = Shw::chpFile();
        // The verse number is itself the index into the file's list, so verse 1 is element 1.
        if (Dta::hasChp(file, c) && qsizetype(v) < file.size())
            entry = file[v];
        else
            qCWarning(lcShare).noquote() << QStringLiteral("Share: no translation of ") + QString::number(c) + QLatin1Char(':') + QString::number(v);
    }
    return compose(reference(c, v), arabic, entry, Stn::cpyTypAr, Stn::cpyTypTr, Stn::cpyTypFn);
}

}
