/*
 * Turns touches on drawn keys, or characters from a desktop keyboard, into edits of a search
 * field. Touches go through keyAt to a letter or to function, and type takes the same two routes;
 * both end in addLtr or remLtr on the field that field() picks through the fieldOf hook, after
 * which bodyUpdate refreshes the screen. Typ::typMode is shared with the screen and decides both
 * that field and, on the Persian keyboard, which keys are lit. Since activate lights every key,
 * update has to run after it.
 */
#include "app/serWrd/Kbd.h"
#include "app/kit/FitText.h"
#include "app/kit/HoldRepeat.h"
#include "app/kit/SerFrm.h"
#include "app/serWrd/KbdKey.h"
#include "app/serWrd/Typ.h"
#include "app/serWrd/TypFld.h"
#include "ast/Anm.h"
#include "ast/Rut.h"
#include "ast/Ser.h"
#include "plat/Stage.h"
#include "plat/TextField.h"
#include "plat/Tween.h"
#include <algorithm>

namespace serWrd {

namespace {
// Runs parallel to LETTERS_FA: the constructor takes name and letter by the same index, so both
// lists need the same length and order.
const QStringList NAMES_FA{"bAlef", "bBe",  "bPe", "bTe",   "bSe",  "bJim", "bChe", "bHe",  "bKhe", "bDal", "bZal",
                           "bRe",   "bZe",  "bZhe", "bSin", "bShin", "bSad", "bZad", "bTa", "bZa",  "bEin", "bQein",
                           "bFe",   "bQaf", "bKaf", "bGaf", "bLam", "bMim", "bNun", "bVav", "bHa",  "bYa",  "bHamze"};
constexpr qreal PITCH = 54.5, ROW_H = 80;
// What a letter key (48 by 66, its border included) leaves its letter.
constexpr qreal LETTER_ROOM_W = 29, LETTER_ROOM_H = 47;

// The letters of the Arabic text that have no key of their own, as the search form writes
// them: every alef as the bare alef, a hamza on a seat as the lone hamza, the ta marbuta as
// ta, the Arabic ya and alef maksura as the Persian ya, the Arabic kaf as the Persian kaf.
char16_t searchLetter(char16_t c)
{
    switch (c) {
    case 0x0622: case 0x0623: case 0x0625: case 0x0671: case 0x0672: case 0x0673: case 0x0675:
        return 0x0627;
    case 0x0624: case 0x0626:
        return 0x0621;
    case 0x0629: case 0x06C0: case 0x06C3:
        return 0x062A;
    case 0x064A: case 0x0649:
        return 0x06CC;
    case 0x0643: case 0x06AA:
        return 0x06A9;
    default:
        return c;
    }
}
}

const QStringList Kbd::LETTERS_FA{
    QStringLiteral("ا"), QStringLiteral("ب"), QStringLiteral("پ"), QStringLiteral("ت"), QStringLiteral("ث"),
    QStringLiteral("ج"), QStringLiteral("چ"), QStringLiteral("ح"), QStringLiteral("خ"), QStringLiteral("د"),
    QStringLiteral("ذ"), QStringLiteral("ر"), QStringLiteral("ز"), QStringLiteral("ژ"), QStringLiteral("س"),
    QStringLiteral("ش"), QStringLiteral("ص"), QStringLiteral("ض"), QStringLiteral("ط"), QStringLiteral("ظ"),
    QStringLiteral("ع"), QStringLiteral("غ"), QStringLiteral("ف"), QStringLiteral("ق"), QStringLiteral("ک"),
    QStringLiteral("گ"), QStringLiteral("ل"), QStringLiteral("م"), QStringLiteral("ن"), QStringLiteral("و"),
    QStringLiteral("ه"), QStringLiteral("ی"), QStringLiteral("ء")};

Kbd::Kbd(bool en, QGraphicsItem* parent) : Prt(parent), english(en)
{
    setArt(QStringLiteral("serWrd_kbd"));
    // The function keys first, then the letters, eleven a row (ten in the Latin one), from
    // the side lines start.
    keys << new KbdKey(QStringLiteral("fbBck"), QString(), 50, false, this)
         << new KbdKey(QStringLiteral("fbHid"), QString(), 50, false, this)
         << new KbdKey(QStringLiteral("fbSpc"), en ? QStringLiteral("Space") : QStringLiteral("فاصله"), 172.5, false, this)
         << new KbdKey(QStringLiteral("fbUdl"), QStringLiteral("_"), 50, false, this);
    const int per = en ? 10 : 11;
    const int count = en ? 26 : int(LETTERS_FA.size());
    for (int i = 0; i < count; ++i) {
        const QString name = en ? QStringLiteral("b") + QChar('A' + i) : NAMES_FA[i];
        const QString face = en ? QString(QChar('a' + i)) : LETTERS_FA[i];
        auto* k = new KbdKey(name, face, 50, true, this);
        // Columns are spread evenly round the middle of the stage. With eleven a row, column 0
        // lies 5 * 54.5 = 272.5 from it; with ten, 4.5 * 54.5 = 245.25. The Persian keyboard
        // passes the place on to be mirrored.
        const qreal x = Stage::W / 2 + (i % per - (per - 1) / 2.0) * PITCH;
        k->setPos(Stage::mirrorX(x, !en), 60 + (i / per) * ROW_H);
        keys << k;
    }
    // One size for every letter, the largest at which each fits its key clear of the key's edge,
    // on one baseline, the letters' glyphs together in the middle of the keys.
    QList<TextField*> faces;
    for (KbdKey* k : keys)
        if (k->letter)
            faces << k->tlfTxt;
    const unsigned size = kit::FitText::fitAll(faces, -50, 0, LETTER_ROOM_W, LETTER_ROOM_H);
    for (KbdKey* k : keys)
        if (k->letter)
            k->setFaceSize(size, k->tlfTxt->y());
    // The key's constructor narrowed the wide art to 50 / 172.5 of its width. These two get art of
    // their own, so the scale has to return to 1.
    for (const char* n : {"fbBck", "fbHid"}) {
        KbdKey* k = key(QLatin1String(n));
        k->faceArt->setScaleX(1);
        k->faceArt->setArt(QLatin1String(n) == QLatin1String("fbBck") ? QStringLiteral("serWrd_bBck") : QStringLiteral("serWrd_bHid"));
    }
    // The letters take three rows, at 60, 140 and 220; this puts the function keys below them at
    // 310.
    const qreal fy = 60 + 3 * ROW_H + 10;
    key(QStringLiteral("fbBck"))->setPos(Stage::mirrorX(530, !en), fy);
    key(QStringLiteral("fbUdl"))->setPos(Stage::mirrorX(430, !en), fy);
    key(QStringLiteral("fbSpc"))->setPos(Stage::W / 2, fy);
    key(QStringLiteral("fbHid"))->setPos(Stage::mirrorX(70, !en), fy);
    tmr = new HoldRepeat(0, 1000, this); // a step every second from the touch
    tmr->onStep = [this] {
        // A held backspace empties the field in one step. The root field is left out and only gets
        // the refresh.
        TypFld* f = field();
        if (f && (english || Typ::typMode == Typ::MODE_AR || Typ::typMode == Typ::MODE_FA))
            f->setText(QString());
        if (bodyUpdate)
            bodyUpdate();
    };
    setVisible(false);
    setY(DOWN_Y);
    connect(this, &Clip::down, this, &Kbd::onDown);
    connect(this, &Clip::drag, this, &Kbd::onDrag);
    connect(this, &Clip::up, this, &Kbd::onUp);
}

KbdKey* Kbd::key(const QString& name) const
{
    for (KbdKey* k : keys)
        if (k->name == name)
            return k;
    return nullptr;
}

void Kbd::init() { activate(); }

void Kbd::activate()
{
    active = true;
    btnOn();
    setTouch(true);
}

void Kbd::deactivate()
{
    // The timer has to stop here too, or a hold under way would go on clearing the field after the
    // keyboard stopped listening.
    active = false;
    setTouch(false);
    tmr->stop();
    isDwn = false;
    for (KbdKey* k : keys)
        k->lower();
}

void Kbd::btnOn()
{
    for (KbdKey* k : keys)
        k->setEnabled(true);
}

void Kbd::show()
{
    if (!isVisible()) {
        setVisible(true);
        activate();
        setOpacity(1);
        setY(DOWN_Y);
        Tween::stopAllOf(this);
        Tween::play(Tween::to(this, "y", UP_Y, Anm::ms(1)), this);
    }
    // This runs even when the keyboard is already up, because a touch on another field changes the
    // mode and with it the keys allowed. After a fresh opening it narrows what activate has just
    // lit.
    if (!english)
        update();
}

void Kbd::hide()
{
    if (!isVisible())
        return;
    setOpacity(1);
    setY(UP_Y);
    Tween::stopAllOf(this);
    // The keyboard counts as visible until the slide ends; only then is it switched off and
    // hidden.
    Tween::play(Tween::to(this, "y", DOWN_Y, Anm::ms(1.5)), this, [this] {
        setOpacity(0);
        deactivate();
        setVisible(false);
    });
}

void Kbd::kbdClose()
{
    // hide stops the listening only at the end of its slide, so it is stopped here first and no
    // touch types on the way down. The mode is cleared before bodyUpdate, so the fields are
    // redrawn with typing already ended.
    deactivate();
    hide();
    Typ::typMode = Typ::MODE_NONE;
    if (bodyUpdate)
        bodyUpdate();
}

void Kbd::update(bool)
{
    if (english)
        return;
    if (Typ::typMode == Typ::MODE_AR) {
        // onlyHide sets the state of every letter, so it also lights again those that the root
        // filter had dimmed. Neither filter touches the function keys, which is why they are set
        // separately.
        onlyHide({QStringLiteral("bPe"), QStringLiteral("bZhe"), QStringLiteral("bGaf"), QStringLiteral("bChe")});
        key(QStringLiteral("fbSpc"))->setEnabled(true);
        key(QStringLiteral("fbUdl"))->setEnabled(true);
    } else if (Typ::typMode == Typ::MODE_RT) {
        key(QStringLiteral("fbSpc"))->setEnabled(false);
        key(QStringLiteral("fbUdl"))->setEnabled(false);
        onlyShow(Rut::nxtChr(Ser::typTxtRt));
    } else {
        btnOn();
    }
}

void Kbd::onlyHide(const QStringList& names)
{
    // Keys are compared by face. Each name must belong to a key of this keyboard, because key
    // gives null for an unknown one; update returns before this point on the Latin keyboard.
    QStringList faces;
    for (const QString& n : names)
        faces << key(n)->face();
    for (KbdKey* k : keys)
        if (k->letter)
            k->setEnabled(!faces.contains(k->face()));
}

void Kbd::onlyShow(const QStringList& letters)
{
    // An empty list leaves the letters as they are instead of dimming them all.
    if (letters.isEmpty())
        return;
    for (KbdKey* k : keys)
        if (k->letter)
            k->setEnabled(letters.contains(k->face()));
}

TypFld* Kbd::field() const
{
    if (!fieldOf)
        return nullptr;
    if (english)
        return fieldOf(Typ::MODE_EN);
    if (Typ::typMode == Typ::MODE_AR || Typ::typMode == Typ::MODE_FA)
        return fieldOf(Typ::typMode);
    // Any other mode, MODE_NONE included, leads to the root field.
    return fieldOf(Typ::MODE_RT);
}

QString Kbd::addLtr(const QString& s)
{
    TypFld* f = field();
    if (!f)
        return {};
    const QString t = f->addLtr(s);
    // In the root field the letters allowed next depend on the text so far, so the filter is
    // worked out again after an edit. The Arabic and Persian filters do not depend on the text.
    if (!english && Typ::typMode != Typ::MODE_AR && Typ::typMode != Typ::MODE_FA)
        update();
    if (bodyUpdate)
        bodyUpdate();
    return t;
}

QString Kbd::remLtr()
{
    TypFld* f = field();
    if (!f)
        return {};
    const QString t = f->remLtr();
    if (!english && Typ::typMode != Typ::MODE_AR && Typ::typMode != Typ::MODE_FA)
        update();
    if (bodyUpdate)
        bodyUpdate();
    return t;
}

KbdKey* Kbd::keyFor(QChar c) const
{
    if (c == QLatin1Char(' '))
        return key(QStringLiteral("fbSpc"));
    if (c == QLatin1Char('_'))
        return key(QStringLiteral("fbUdl"));
    // The Persian translation is searched as it is written, with the Persian ya and kaf: there
    // only those two stand for their Arabic forms, and the translation's alef madda, which no
    // key types, is not made a bare alef.
    QChar letter = c;
    if (english)
        letter = c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? c.toLower() : c;
    else if (Typ::typMode == Typ::MODE_FA)
        letter = kit::SerFrm::persianLetters(QString(c)).at(0);
    else
        letter = QChar(searchLetter(c.unicode()));
    // For example, a waw with hamza (0x0624) typed for the Arabic field has become 0x0621 and
    // finds the lone hamza key; in the Persian field it stays as it is and finds none.
    for (KbdKey* k : keys)
        if (k->letter && k->face() == letter)
            return k;
    return nullptr;
}

bool Kbd::type(QChar c)
{
    if (!active || !isVisible())
        return false;
    KbdKey* k = keyFor(c);
    if (!k || !k->enabled())
        return false;
    // The key's own face is typed and not the character received, so a capital A on the Latin
    // keyboard enters a small a.
    if (k->letter)
        addLtr(k->face());
    else
        function(k);
    return true;
}

KbdKey* Kbd::keyAt(QPointF p) const
{
    for (KbdKey* k : keys)
        if (k->isVisible() && k->sceneBoundingRect().contains(p))
            return k;
    return nullptr;
}

void Kbd::onDown(QPointF p)
{
    KbdKey* k = keyAt(p);
    if (!active || !k || !k->enabled())
        return;
    // A function key is done with at touch-down: it is not raised, and onUp passes over keys that
    // are not letters.
    if (!k->letter) {
        function(k);
        return;
    }
    isDwn = true;
    held = k;
    k->raise();
}

void Kbd::onDrag(QPointF p)
{
    KbdKey* k = keyAt(p);
    // Sliding off backspace ends its hold.
    if (tmr->isRunning() && (!k || k->name != QLatin1String("fbBck")))
        tmr->stop();
    if (!isDwn || k == held)
        return;
    if (held)
        held->lower();
    // Over a gap, a dimmed key or a function key nothing is raised, until the finger reaches a lit
    // letter again.
    held = k && k->letter && k->enabled() ? k : nullptr;
    if (held)
        held->raise();
}

void Kbd::onUp(QPointF p)
{
    tmr->stop();
    // The key under the finger now is the one that types, whichever was pressed first: down on
    // bBe, a slide to bTe and a lift enter the letter of bTe.
    KbdKey* k = keyAt(p);
    if (held)
        held->lower();
    held = nullptr;
    if (!active || !k || !k->letter || !k->enabled())
        return;
    isDwn = false;
    k->lower();
    addLtr(k->face());
}

void Kbd::function(KbdKey* k)
{
    // The press look runs beside the action.
    Tween::stopAllOf(k);
    k->setScale(1);
    Tween::play(Tween::to(k, "scale", 0.8, Anm::ms(0.25)), k,
                [k] { Tween::play(Tween::to(k, "scale", 1.0, Anm::ms(0.25)), k); });
    const QString& n = k->name;
    if (n == QLatin1String("fbBck")) {
        // The touch itself removes one character through remLtr below; the timer started here is
        // for the hold.
        if (!tmr->isRunning())
            tmr->start();
        remLtr();
    } else if (n == QLatin1String("fbHid")) {
        kbdClose();
    } else if (n == QLatin1String("fbSpc")) {
        // The space is added first and taken back if the result breaks a rule: no space at the
        // start, no two in a row, none after an underscore that opens a word. So "ab _" plus a
        // space gives "ab _ " and loses it again, while "ab_" keeps its space.
        const QString t = addLtr(QStringLiteral(" "));
        if (t == QLatin1String(" ") || t.endsWith(QLatin1String("  ")) || t.endsWith(QLatin1String(" _ ")))
            remLtr();
    } else if (n == QLatin1String("fbUdl")) {
        const QString t = addLtr(k->face());
        // An underscore at the very start is replaced by " _". A space after it then gives " _ ",
        // which the space key's test takes back, just as it does further along in the text.
        if (t == QLatin1String("_")) {
            remLtr();
            // A second underscore straight after the first is dropped.
            addLtr(QStringLiteral(" _"));
        } else if (t.endsWith(QLatin1String("__"))) {
            remLtr();
        }
    }
}

}
