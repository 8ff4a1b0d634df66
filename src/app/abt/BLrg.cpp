/*
 * One class serves the whole menu: the name given at construction picks both the label's text and
 * the action that act runs. Two names open panels through the current About screen, the other two
 * hand a text to the share sheet or a mail link to the system browser.
 */
#include "app/abt/BLrg.h"
#include "app/App.h"
#include "app/abt/Abt.h"
#include "app/abt/Mail.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Ops.h"
#include "ast/Pge.h"
#include "ast/Shr.h"
#include "ast/Stn.h"
#include "ast/Url.h"
#include "plat/Browser.h"
#include "plat/Cfg.h"
#include "plat/TextField.h"
#include "plat/Tween.h"

namespace abt {

namespace {
QString txt(const QStringList& path) { return Dta::get(Pge::P_Abt, path); }
}

BLrg::BLrg(const QString& n, QGraphicsItem* parent) : Btn(parent), name(n)
{
    setArt(QStringLiteral("hme_bLrg"));
    txtLbl = new TextField(this);
    txtLbl->setSize(460, 90);
    txtLbl->setWordWrap(false);
    txtLbl->setAcceptedMouseButtons(Qt::NoButton);
    txtLbl->setPos(-230, -58);
    txtLbl->setOpacity(0);
}

void BLrg::init()
{
    Btn::init();
    const bool fa = Stn::lng == Lng::FA;
    // A drop-in left from an earlier init would go on writing opacity and y over the start values
    // set below, so it is ended first.
    Tween::stopAllOf(txtLbl);
    txtLbl->setText(txt({QStringLiteral("mnu"), name}));
    Fnt::setFont(txtLbl, fa ? Fnt::TITR : Fnt::FRANKLIN, 55, fa ? 8 : 0, Col::Zard_L, Aln::C);
    txtLbl->setOpacity(0);
    txtLbl->setY(-118);
    // This curve overshoots: the label falls from -118 a little past -58 and then settles there.
    const QEasingCurve back(QEasingCurve::OutBack);
    Tween::play(Tween::par({Tween::to(txtLbl, "opacity", 1.0, Anm::ms(1), back),
                            Tween::to(txtLbl, "y", -58.0, Anm::ms(1), back)}),
                txtLbl);
}

void BLrg::tellFriends()
{
    const QString subject = txt({QStringLiteral("sendEmail"), QStringLiteral("emlSub")});
    QString body = txt({QStringLiteral("tellFriends"), QStringLiteral("emlBdy")});
    // The text names the app's site, a build setting.
    body.replace(QStringLiteral("%SITE%"), Url::WEBSITE());
    if (Shr::isSupported)
        Shr::shareTxt(subject + QStringLiteral("\n\n") + body);
    else
        Browser::open(Mail::tellFriends(subject, body));
}

void BLrg::sendEmail()
{
    // The text table's address comes first; the build setting stands in when that one is blank
    // after trimming.
    QString address = Dta::value(Pge::P_Abt, {QStringLiteral("sendEmail"), QStringLiteral("emlID")}).trimmed();
    if (address.isEmpty())
        address = Cfg::link(QStringLiteral("CONTACT"));
    QString label = Ops::op.isEmpty() ? QString() : txt({QStringLiteral("os"), Ops::op});
    QString subject = txt({QStringLiteral("sendEmail"), QStringLiteral("emlSub")});
    // A subject S and a label L give "S (L)"; with no platform label the subject stays S, without
    // empty brackets.
    if (!label.isEmpty())
        subject += QStringLiteral(" (") + label + ')';
    Browser::open(Mail::contact(address, subject));
}

void BLrg::act()
{
    Abt* a = Abt::current();
    // When About is not the current screen nothing happens, not even for the two names that need
    // no panel.
    if (!a)
        return;
    if (name == QLatin1String("bVlt"))
        a->openPanel(Abt::Product);
    else if (name == QLatin1String("bTmr"))
        a->openPanel(Abt::Live);
    else if (name == QLatin1String("bTel"))
        tellFriends();
    else if (name == QLatin1String("bEml"))
        sendEmail();
}

}
