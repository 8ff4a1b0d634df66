/*
 * Builds a menu row with a Persian and an English label, each on its own frame, and optionally a
 * field for a form of the tapped word. Both labels are made once in the constructor; init picks
 * the frame and puts the word's field on the half that the label leaves free, and activate fills
 * it. The item holds a pointer to the word's form, not a copy, so the pointed-to string must
 * outlive it.
 */
#include "app/shw/wrdMnu/selector/Itm.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "app/shw/wrdMnu/selector/Selector.h"
#include "ast/Stn.h"
#include "plat/TextField.h"

namespace shw::wrdmnu {

namespace {
// A row is 520 by 100 around its origin; the label keeps to the side lines start from and the
// text field takes the other half.
constexpr qreal EDGE = 245, HALF = 240;

TextField* field(QGraphicsItem* parent)
{
    auto* t = new TextField(parent);
    t->setWordWrap(false);
    t->setAcceptedMouseButtons(Qt::NoButton);
    return t;
}

void centreVertically(TextField* t) { t->setY(-t->height() / 2); }
}

Itm::Itm(Selector* s, const QString& i, const Label& label, const QString* f) : Item(s, i), shows(f)
{
    const int fa = addFrame(Lng::FA, QStringLiteral("shw_wrdMnuItm"));
    const int en = addFrame(Lng::EN, QStringLiteral("shw_wrdMnuItm"));
    // The labels keep the look they are laid out with, whatever the interface language.
    const qreal width = shows ? HALF : 2 * EDGE;
    // Has no parent yet; addToFrame below puts it on its frame.
    TextField* lfa = field(nullptr);
    lfa->setAutoSize(TextField::AutoSize::Right);
    lfa->setWidth(width);
    lfa->setFamily(Fnt::NAZANIN);
    lfa->setFontSize(label.faNote.isEmpty() ? 44 : 40);
    lfa->setColour(Col::toColor(Col::Siah_M));
    lfa->setAlign(TextField::Align::Right);
    lfa->setDirection(Qt::RightToLeft);
    lfa->setLocale(QStringLiteral("fa_IR"));
    if (label.faNote.isEmpty()) {
        lfa->setText(label.fa);
    } else {
        const QString note = QLatin1Char('(') + label.faNote + QLatin1Char(')');
        lfa->setText(label.fa + QLatin1Char(' ') + note);
        TextField::Format f;
        f.family = Fnt::TITR;
        f.size = 38;
        f.colour = Col::toColor(Col::Zersh_M);
        // Styles the note with its parentheses: a 13-character label, a space and a 12-character
        // note make 26, so the format runs from 14 to 26.
        lfa->setFormat(lfa->length() - int(note.size()), lfa->length(), f);
    }
    // With a word field the label spans 5 to 245, without one -245 to 245.
    lfa->setX(EDGE - width);
    centreVertically(lfa);
    addToFrame(fa, lfa);

    TextField* len = field(nullptr);
    len->setAutoSize(TextField::AutoSize::Left);
    len->setWidth(width);
    len->setFamily(Fnt::FRANKLIN);
    len->setFontSize(34);
    len->setColour(Col::toColor(Col::Siah_M));
    len->setDirection(Qt::LeftToRight);
    len->setLocale(QStringLiteral("en_US"));
    len->setText(label.en);
    len->setX(-EDGE);
    centreVertically(len);
    addToFrame(en, len);

    if (shows) {
        tlfText = field(this);
        tlfText->setAutoSize(TextField::AutoSize::Center);
        tlfText->setWidth(HALF);
    }
}

void Itm::init()
{
    Btn::init();
    const bool fa = Stn::lng == Lng::FA;
    gotoAndStop(fa ? Lng::FA : Lng::EN);
    if (tlfText) {
        // The forms are Arabic words, right to left in either interface.
        Fnt::setFont(tlfText, Fnt::TITR, 35, 0, Col::Zersh_M, Aln::C, 0, false, true);
        // The free half: -245 to -5 in Persian, 5 to 245 in English.
        tlfText->setX(fa ? -EDGE : EDGE - HALF);
    }
}

void Itm::activate()
{
    if (tlfText) {
        // Reads the form afresh, so WrdMnu::setData must have run for the current word. Centring
        // follows, since it uses the field's height.
        tlfText->setText(*shows);
        centreVertically(tlfText);
    }
    Btn::activate();
}

}
