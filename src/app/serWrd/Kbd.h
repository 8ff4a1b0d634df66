#pragma once
#include "app/Prt.h"
#include <functional>

class HoldRepeat;

namespace serWrd {

class KbdKey;
class TypFld;

// The on-screen keyboards of the search entry screen: the Persian-alphabet one for the
// Arabic, Persian and root fields and the lower-case Latin one for the English field. The
// keyboard slides up over the lower part of the screen when a field is touched. Letter keys
// type on release (the key under the finger as it lifts), the function keys (backspace, hide,
// space, underscore) act at the touch-down. In the Arabic field the four Persian-only letters
// are dimmed; in the root field only the letters that continue a root of the dictionary are
// on, and space and underscore are off. Backspace held for a second clears the Arabic,
// Persian or English query.
class Kbd : public Prt {
    Q_OBJECT
public:
    explicit Kbd(bool english, QGraphicsItem* parent = nullptr);
    static constexpr qreal UP_Y = 600, DOWN_Y = 1000;
    static const QStringList LETTERS_FA;

    void init() override;
    void activate() override;
    void deactivate() override;
    // Slides in when hidden; the filter follows the typing mode.
    void show();
    void hide();
    // Hides, ends the typing mode and refreshes the fields.
    void kbdClose();
    // The filter of the typing mode.
    void update(bool withBody = true) override;

    // The text after the edit of the field of the typing mode.
    QString addLtr(const QString& s);
    QString remLtr();

    // The key that a character typed on a desktop keyboard stands for: the letter key of that
    // letter, or the space or underscore key; none for anything else. On this keyboard an
    // Arabic letter form stands for the letter the field's search reads it as (in the Arabic
    // and root fields the letter of the search form, in the Persian field only the Arabic ya
    // and kaf as the Persian ones); on the Latin one a capital for its small letter.
    KbdKey* keyFor(QChar c) const;
    // A character typed on a desktop keyboard: while the keyboard is up and listening, the key
    // it stands for acts, if that key is on, as a touch on it does. False when nothing acted.
    bool type(QChar c);
    bool isActive() const { return active; }

    KbdKey* key(const QString& name) const;
    QList<KbdKey*> keys;
    bool english;
    bool isDwn = false;
    HoldRepeat* tmr = nullptr;

    // The field the keys serve, the refresh of the fields, set by the screen.
    std::function<TypFld*(const QString& mode)> fieldOf;
    std::function<void()> bodyUpdate;

private:
    KbdKey* keyAt(QPointF scenePos) const;
    void onDown(QPointF p);
    void onDrag(QPointF p);
    void onUp(QPointF p);
    void function(KbdKey* k);
    void onlyHide(const QStringList& names);
    void onlyShow(const QStringList& letters);
    void btnOn();
    TypFld* field() const;
    bool active = false;
    KbdKey* held = nullptr;
};

}
