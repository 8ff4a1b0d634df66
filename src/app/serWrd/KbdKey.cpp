/*
 * Draws one key as three layers, a balloon, the key art and the text, and switches it between
 * rest, raised and dimmed. restY is the text's resting height, settled by the constructor or
 * setFaceSize; raise and lower place the text from it, so it must be changed together with the
 * text's position.
 */
#include "app/serWrd/KbdKey.h"
#include "app/kit/FitText.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "plat/TextField.h"
#include "plat/Tween.h"

namespace serWrd {

namespace {
constexpr qreal KEY_H = 70, RAISE = 65;
}

KbdKey::KbdKey(const QString& n, const QString& f, qreal w, bool l, QGraphicsItem* parent) : Clip(parent), name(n), letter(l)
{
    bg = new Clip(this);
    bg->setArt(QStringLiteral("serWrd_keyBg"));
    bg->setOpacity(0);
    bg->setPos(0, 0);
    setBox(QRectF(-w / 2, -KEY_H / 2, w, KEY_H));
    faceArt = new Clip(this);
    // Letters on dark keys, the function keys light.
    faceArt->setArt(letter ? QStringLiteral("serWrd_key") : QStringLiteral("serWrd_keyWide"));
    // The art is stretched from a base width of 172.5: a key that wide keeps scale 1, one of 50
    // gets about 0.29.
    if (!letter)
        faceArt->setScaleX(w / 172.5);
    tlfTxt = new TextField(this);
    // Room above the line for the glyphs the Persian shift raises.
    tlfTxt->setSize(std::max<qreal>(w, 50), 76);
    tlfTxt->setInnerMargins(0, 20, 0, 0);
    tlfTxt->setWordWrap(false);
    tlfTxt->setPos(-tlfTxt->width() / 2, restY);
    // A face starting with an ASCII character, such as "a" or "Space", takes the Latin font; the
    // underscore and an empty face take the Persian one.
    const bool en = !f.isEmpty() && f.at(0).unicode() < 0x80 && f != QLatin1String("_");
    const bool fn = !letter;
    Fnt::setFont(tlfTxt, en ? Lng::EN : Lng::FA, en ? Fnt::FRANKLIN : Fnt::TITR, fn && f.size() > 1 ? 34 : 40,
                 en ? 2 : 14, fn ? Col::Zersh_M : Col::Zard_L, Aln::C);
    tlfTxt->setText(f);
    if (!letter && !f.isEmpty() && f.at(0).isLetter()) {
        // A word on a function key, in the middle of the key and clear of its edge.
        kit::FitText::fit(tlfTxt, restY, w - 24, KEY_H - 4 - 20);
        kit::FitText::centre(tlfTxt, 0);
        restY = tlfTxt->y();
    }
}

void KbdKey::setEnabled(bool e)
{
    on = e;
    setOpacity(e ? 1 : 0.2);
    // A key dimmed under the finger would otherwise stay raised.
    if (!e)
        lower();
}

QString KbdKey::face() const { return tlfTxt->text(); }

void KbdKey::setFaceSize(qreal size, qreal y)
{
    tlfTxt->setFontSize(size);
    restY = y;
    // A raised key keeps its lift: a resting height of -50 puts the text at -115.
    tlfTxt->setY(up ? restY - RAISE : restY);
}

void KbdKey::raise()
{
    if (up)
        return;
    up = true;
    tlfTxt->setY(restY - RAISE);
    Tween::stopAllOf(bg);
    bg->setOpacity(1);
    Tween::play(Tween::to(bg, "scaleY", 1.75, Anm::ms(1) / 3), bg);
    setZValue(1);
}

void KbdKey::lower()
{
    if (!up)
        return;
    up = false;
    tlfTxt->setY(restY);
    // Ends a raise still growing, so that it does not pull against the shrinking.
    Tween::stopAllOf(bg);
    Tween::play(Tween::to(bg, "opacity", 0.0, Anm::ms(1) / 2), bg);
    Tween::play(Tween::to(bg, "scaleY", 1.0, Anm::ms(1) / 2), bg);
    setZValue(0);
}

}
