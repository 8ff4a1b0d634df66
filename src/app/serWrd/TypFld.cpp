/*
 * Keeps one query text in two places, the string txt and the shown tlfTxt, and each edit writes
 * both and passes the result to d.keep. The edits do not redraw the rest, so update() has to
 * follow them before the tick, the caption and the caret match the new text. The caret depends on
 * the shared Typ::typMode, so a change of mode also needs an update() of the field left and of the
 * field entered. A tap on the tick hands the text to d.start and then moves to d.target.
 */
#include "app/serWrd/TypFld.h"
#include "app/Btn.h"
#include "app/Mov.h"
#include "app/kit/FitText.h"
#include "app/kit/Pop.h"
#include "app/serWrd/Typ.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "plat/TextField.h"
#include "plat/Tween.h"
#include <QPropertyAnimation>

namespace serWrd {

namespace {
constexpr qreal BOX_W = 444, BOX_H = 83, EN_W = 480;
// Where the texts start inside the box, and what they keep clear of its far side.
constexpr qreal INDENT = 14, SIDE = 12;
}

bool TypFld::usable(const QString& t)
{
    // Length alone is not enough: "_ " has two characters and still fails, while "_a" passes.
    return t.size() >= 2 && t != QLatin1String("_ ") && t != QLatin1String(" _") && t != QLatin1String(" _ ");
}

TypFld::TypFld(const Def& def, QGraphicsItem* parent) : Prt(parent), d(def), txt(def.text)
{
    setVisible(false);
    const qreal w = d.english ? EN_W : BOX_W;
    bTyp = new Clip(this);
    bTyp->setArt(QStringLiteral("serWrd_box"));
    bTyp->setBox(QRectF(0, 0, w, BOX_H));
    if (d.english)
        bTyp->setScaleX(EN_W / BOX_W);
    tlfDef = new TextField(this);
    tlfTxt = new TextField(this);
    for (TextField* t : {tlfDef, tlfTxt}) {
        t->setSize(w, BOX_H);
        t->setWordWrap(false);
    }
    const QString lng = d.english ? Lng::EN : Lng::FA;
    Fnt::setFont(tlfDef, lng, d.english ? Fnt::FRANKLIN : Fnt::NAZANIN, d.english ? 30 : 38, d.english ? -22 : -6,
                 Col::Zersh_M, d.english ? Aln::L : Aln::R);
    tlfDef->setIndents(INDENT, 0);
    tlfDef->setText(d.name + QLatin1Char(' ') + d.desc);
    // The caption in one line inside the box: its name and description, smaller together
    // where the line is too long.
    const unsigned nameSize = d.english ? 40 : 44, descSize = d.english ? 30 : 38;
    // The description keeps its ratio to the name: in Persian a name size of 33 gives 38 * 33 / 44
    // = 28.5. The name's format is cleared and set anew for each size given, and covers just the
    // name's characters.
    kit::FitText::fit(tlfDef, 0, w - INDENT - SIDE, 0, nameSize, [this, nameSize, descSize](unsigned s) {
        tlfDef->setFontSize(qreal(descSize * s) / nameSize);
        tlfDef->clearFormats();
        tlfDef->setFormat(0, int(d.name.size()),
                          {QColor(0x0000FF), qreal(s), d.english ? Fnt::FRANKLIN : Fnt::TITR, true, {}});
    });
    Fnt::setFont(tlfTxt, lng, d.english ? Fnt::FRANKLIN : Fnt::TITR, d.english ? 44 : 40, d.english ? -16 : 0,
                 Col::Zersh_M, d.english ? Aln::L : Aln::R);
    tlfTxt->setIndents(INDENT, 0);
    marker = new Clip(this);
    marker->setArt(QStringLiteral("serWrd_caret"));
    marker->setVisible(false);
    bTik = new Btn(this);
    bTik->setArt(QStringLiteral("numPad_bSel"));
    // The tick at the side where the text ends.
    bTik->setPos(d.english ? w + 58 : -58, BOX_H / 2);
    bTik->setVisible(false);
    bTik->setScaleXY(0);
    popTik = new Pop(bTik, Anm::ms(0.5), Anm::ms(1), 0, Col::toColor(Col::GS_Zersh_M));
    // The rule is tested again at the tap, since txt may have changed after the last update(). The
    // query is handed on before the move, so that it is in place when the target opens.
    bTik->onAct = [this] {
        if (!d.qualifies(txt))
            return;
        Typ::typMode = Typ::MODE_NONE;
        d.start(txt);
        Mov::fwd(d.target);
    };
    connect(bTyp, &Clip::down, this, [this] {
        if (onTouch)
            onTouch(this);
    });
}

void TypFld::init()
{
    setVisible(true);
    bTik->init();
    // The text goes in before update(), which measures it to place the caret.
    tlfTxt->setText(txt);
    update();
}

void TypFld::update(bool)
{
    const bool ok = d.qualifies(txt);
    // Acts only when the answer flips, so further typing in a usable query does not start the pop
    // again.
    if (ok != tikOn) {
        tikOn = ok;
        if (ok) {
            popTik->show();
            // A hidden field leaves its tick deaf here; activate() turns it on later through
            // tikOn.
            if (bTyp->isVisible() && isVisible())
                bTik->activate();
        } else {
            bTik->deactivate();
            popTik->hide();
        }
    }
    const bool typing = Typ::typMode == d.mode;
    const bool empty = txt.isEmpty();
    // While typing, an empty field shows the caret alone, without the caption.
    tlfDef->setVisible(!typing && empty);
    tlfTxt->setVisible(typing || !empty);
    // The caret blinks from its shown phase again at every refresh, and rests when hidden.
    Tween::stopAllOf(marker);
    // A blink stopped in its dark half would leave the caret transparent.
    marker->setOpacity(1);
    marker->setVisible(typing);
    if (typing) {
        // Fully shown for 500 ms, gone within the next 20 ms, dark for the remaining 480 ms, then
        // repeated without end.
        QPropertyAnimation* blink = Tween::fromTo(marker, "opacity", 1.0, 0.0, 1000);
        blink->setKeyValueAt(0.5, 1.0);
        blink->setKeyValueAt(0.52, 0.0);
        blink->setLoopCount(-1);
        Tween::play(blink, marker);
        // After the last character: at the text's far end from where lines start.
        const qreal tw = txt.isEmpty() ? 10 : tlfTxt->textWidth();
        const bool space = txt.endsWith(QLatin1Char(' ')) && d.mode != Typ::MODE_RT;
        // With a field 444 wide and a text 100 wide, the Persian caret stands at 344 and the
        // English one at 100. A trailing space moves it 10 further on, to 334 or 110, except in
        // the root field.
        qreal x = d.english ? tw : tlfTxt->width() - tw;
        x += space ? (d.english ? 10 : -10) : 0;
        marker->setPos(tlfTxt->x() + x, BOX_H / 2);
    }
}

void TypFld::activate()
{
    bTyp->setTouch(true);
    if (tikOn)
        bTik->activate();
}

void TypFld::deactivate()
{
    bTyp->setTouch(false);
    bTik->deactivate();
}

QString TypFld::addLtr(const QString& s)
{
    // A capped field already holding 25 characters ignores the input: nothing is kept and the old
    // text is returned.
    if (!d.capped || txt.size() < CAP) {
        tlfTxt->setText(tlfTxt->text() + s);
        txt = tlfTxt->text();
        d.keep(txt);
    }
    return txt;
}

QString TypFld::remLtr()
{
    QString t = tlfTxt->text();
    // An empty text stays empty, but is still passed to d.keep.
    if (!t.isEmpty())
        t.chop(1);
    tlfTxt->setText(t);
    txt = t;
    d.keep(txt);
    return t;
}

void TypFld::setText(const QString& s)
{
    // Replaces the whole text without applying CAP.
    tlfTxt->setText(s);
    txt = s;
    d.keep(txt);
}

}
