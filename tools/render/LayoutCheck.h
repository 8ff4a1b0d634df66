#pragma once
#include <QList>
#include <QRectF>
#include <QString>

class QGraphicsScene;

// The layout check of a screen as it is drawn: every visible text field's glyphs lie inside
// the field's own box, inside the drawn box they sit on (a clear margin from its edge) and
// inside the stage; they cross no other drawing's edge and come no nearer than a gap to another
// field's glyphs (unless a drawing lies between the two, as an open panel lies over its
// screen); and no text is in the other interface language. Fields in a scrolling list count
// wherever the list is scrolled to. A line of text is measured across as laid out (its letters'
// own spacing at its ends included) and by its glyphs' ink (their outlines and the boxes their
// fonts give them), in design units; two fields whose lines come near are measured glyph by
// glyph, by the glyphs' outlines.
//
// Fields that are meant to scroll or to run past their view, and the words of the other
// language that the app shows by design (names, data), are the two lists in LayoutCheck.cpp.
class LayoutCheck {
public:
    // Glyphs inside a drawn box keep this far from its outer edge: the boxes' borders are 3
    // units wide, and the 7 left clear are a sixth of the app's usual 40-unit text. At a phone's
    // size (600 units across about 6 cm) that is 0.7 mm; the gaps of 6 units or less that the
    // search captions and the key-word boards had read as touching their boxes.
    static constexpr qreal MARGIN = 10;
    // The least gap between the glyphs of two fields one above the other, and between fields
    // side by side a word space (a quarter of the larger text's size) if that is more.
    static constexpr qreal GAP = 3;
    static constexpr qreal WORD_SPACE = 0.25;

    struct Fault {
        QString field;  // the field's path in the screen and the start of its text
        QString what;   // what is wrong
        qreal units = 0; // by how much, in design units (0 for a wrong-language text)
        QString text() const;
    };

    // Checks what the scene shows now, in the interface language lng ("fa" or "en").
    static QList<Fault> run(QGraphicsScene* scene, const QString& lng);
};
