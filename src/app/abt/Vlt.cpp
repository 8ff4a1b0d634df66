/*
 * Builds a Persian and an English face once; each show makes visible the one for the interface
 * language and fills it from the text table. The link buttons are children of the panel and not of
 * a face, so both languages share them. In show they are initialised before their marks are fitted
 * and before the video label is written, and the fade comes last. hide deactivates the links
 * before fading, so they stop listening while the panel is still partly visible.
 */
#include "app/abt/Vlt.h"
#include "app/abt/BLnk.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Pge.h"
#include "ast/Stn.h"
#include "ast/Url.h"
#include "plat/TextField.h"
#include "plat/Tween.h"
#include <QRegularExpression>

namespace abt {

namespace {
TextField* field(QGraphicsItem* parent, qreal y, qreal h)
{
    auto* t = new TextField(parent);
    t->setPos(20, y);
    t->setSize(560, h);
    t->setWordWrap(true);
    t->setAcceptedMouseButtons(Qt::NoButton);
    return t;
}

QString vlt(const QString& key) { return Dta::get(Pge::P_Abt, {QStringLiteral("vlt"), key}); }
}

Vlt::Vlt(QGraphicsItem* parent) : Panel(parent)
{
    faceFa = new Clip(this);
    faceEn = new Clip(this);
    txtTtl1 = field(faceFa, 125, 85);
    txtDet1 = field(faceFa, 205, 70);
    txtTtl2 = field(faceFa, 270, 65);
    txtDet2 = field(faceFa, 322, 80);
    // The sources of the data and their licences, as the English face has them.
    txtCrd = field(faceFa, 402, 196);
    txtCrd->setObjectName(QStringLiteral("txtCrd"));
    txtCrd->setInnerMargins(3, 0, 3, 0); // a Persian line's first letter reaches past its start
    txtDet4 = field(faceFa, 603, 55);

    // The English face: what it says is fixed; the credits come from the text table.
    struct Fixed {
        const char* text;
        unsigned size;
        const QString& colour;
        qreal y, h;
    };
    const Fixed fixed[] = {{"Quran Velun Ver 7.3", 52, Col::Zersh_M, 140, 75},
                           {"Translations of the Quran:", 40, Col::Zersh_M, 212, 55},
                           {"M. M. Fooladvand (Persian)\nAhmed Ali (English)", 30, Col::Siah_M, 265, 90},
                           {"Sources :", 29, Col::Zersh_M, 358, 45}};
    // These fields get text and font once, here, since neither changes between openings; on this
    // face show refills just the credits.
    for (const Fixed& f : fixed) {
        TextField* t = field(faceEn, f.y, f.h);
        t->setText(QString::fromUtf8(f.text));
        Fnt::setFont(t, Lng::EN, Fnt::FRANKLIN, f.size, 0, f.colour, Aln::C);
        enFixed.append(t);
    }
    tlfTra = field(faceEn, 400, 235);

    bFb = new BLnk(QStringLiteral("فیسبوک"), QStringLiteral("f"), [] { return Url::KES_FACEBOOK(); }, true, this);
    bTel = new BLnk(QStringLiteral("تلگرام"), QStringLiteral("tg"), [] { return Url::KES_TELEGRAM(); }, true, this);
    bWp = new BLnk(QStringLiteral("سایت"), QStringLiteral("web"), [] { return Url::KES_WEBSITE(); }, true, this);
    bWpZb = new BLnk(QStringLiteral("برنامه"), QStringLiteral("app"), [] { return Url::WEBSITE(); }, true, this);
    bYt = new BLnk(QStringLiteral("یوتیوب"), QStringLiteral("yt"), [] { return Url::KES_YOUTUBE(); }, true, this);
    // The language is read when the button acts, so one button serves both videos. Its empty marks
    // make init leave the label alone, and show writes it.
    bVid = new BLnk(QString(), QString(), [] { return Stn::lng == Lng::FA ? Url::INTRO_FA() : Url::INTRO_EN(); }, false, this);
    // Centres run from 100 to 500; with boxes 84 wide that leaves gaps of 16, and the row is
    // centred on 300 like the video button below it.
    qreal x = 100;
    for (BLnk* b : {bFb, bTel, bWp, bWpZb, bYt}) {
        b->setPos(x, 702);
        x += 100;
    }
    bVid->setPos(300, 815);
}

void Vlt::show()
{
    // Texts, fonts and the label's drop-in are set anew at each opening, but not again while the
    // panel is visible.
    if (shown())
        return;
    const bool fa = Stn::lng == Lng::FA;
    faceFa->setVisible(fa);
    faceEn->setVisible(!fa);
    if (fa) {
        struct F {
            TextField* t;
            const char* key;
            const QString& family;
            unsigned size;
            int shift;
            const QString& colour;
        };
        // The family and colour members are references, so each row must name strings that outlive
        // the loop, as the shared font and colour constants do.
        for (const F& f : {F{txtTtl1, "txtTtl1", Fnt::TITR, 60, 18, Col::Zersh_M}, F{txtDet1, "txtDet1", Fnt::ZAR, 50, 0, Col::Siah_H},
                           F{txtTtl2, "txtTtl2", Fnt::TITR, 45, 18, Col::Zersh_M}, F{txtDet2, "txtDet2", Fnt::ZAR, 55, 18, Col::Siah_H},
                           F{txtDet4, "txtDet4", Fnt::ZAR, 40, 0, Col::Siah_H}}) {
            f.t->setText(vlt(QString::fromLatin1(f.key)));
            Fnt::setFont(f.t, f.family, f.size, f.shift, f.colour, Aln::C);
        }
        txtCrd->setText(Dta::value(Pge::P_Abt, {QStringLiteral("tlfTraFa")}).trimmed());
        Fnt::setFont(txtCrd, Fnt::ZAR, 32, 0, Col::Siah_M, Aln::R, 38);
        // The sources' names in the Latin face of the English credits.
        static const QRegularExpression latin(QStringLiteral("[A-Za-z0-9](?:[A-Za-z0-9 .\\-]*[A-Za-z0-9])?"));
        // A run starts and ends with a letter or digit and may hold blanks, dots and hyphens
        // between. In "Abc D. 2.0, " the run is "Abc D. 2.0", without the comma and the blank
        // after it. A single character counts too. The whole field has its Persian font by now,
        // and each run then takes the Latin face at size 25 in place of 32.
        for (auto m = latin.globalMatch(txtCrd->text()); m.hasNext();) {
            const QRegularExpressionMatch run = m.next();
            txtCrd->setFormat(int(run.capturedStart()), int(run.capturedEnd()), {{}, qreal(25), Fnt::FRANKLIN, {}, {}});
        }
    } else {
        tlfTra->setText(Dta::value(Pge::P_Abt, {QStringLiteral("tlfTra")}).trimmed());
        Fnt::setFont(tlfTra, Lng::EN, Fnt::FRANKLIN, 30, 0, Col::Siah_M, Aln::L);
    }
    for (BLnk* b : links()) {
        b->init();
        b->activate();
    }
    // The video button is left out: its label is larger and has its own place, so it must not take
    // part in the common size.
    BLnk::placeMarks({bFb, bTel, bWp, bWpZb, bYt});
    // The video button's label drops in.
    TextField* l = bVid->txtLbl;
    l->setText(Dta::get(Pge::P_Abt, {QStringLiteral("vlt"), QStringLiteral("btn"), QStringLiteral("bVid"), QStringLiteral("lblNew")}));
    Fnt::setFont(l, fa ? Fnt::TITR : Fnt::FRANKLIN, 44, fa ? 8 : 0, Col::Zard_L, Aln::C);
    // Ends a drop-in still running from an earlier opening before the label goes back to its
    // start, 104 above its resting place: from -139 to -35.
    Tween::stopAllOf(l);
    l->setOpacity(0);
    l->setY(-35 - 104);
    const QEasingCurve back(QEasingCurve::OutBack);
    Tween::play(Tween::par({Tween::to(l, "opacity", 1.0, Anm::ms(1), back), Tween::to(l, "y", -35.0, Anm::ms(1), back)}), l);
    fadeIn();
}

void Vlt::hide()
{
    if (!shown())
        return;
    for (BLnk* b : links())
        b->deactivate();
    fadeOut();
}

}
