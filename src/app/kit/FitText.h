#pragma once
#include <QtGlobal>
#include <QList>
#include <functional>

class TextField;

namespace kit {

// A one-line label in a room of a fixed size: a label too large for the room takes the largest
// whole font size that fits (never below 1), and its glyphs' vertical middle stays where the
// full size has it, so that the label stays centred where it was placed. Ranges with a size
// of their own keep it.
class FitText {
public:
    // The field's font as set is the full size, y its place for that size; a room of 0 leaves
    // that side free. Returns the size it took.
    static unsigned fit(TextField* field, qreal y, qreal roomWidth, qreal roomHeight = 0);
    // The same for a label of several sizes: style(size) gives the field its look for a size
    // (fullSize first, then smaller ones) and the field keeps the largest that fits.
    static unsigned fit(TextField* field, qreal y, qreal roomWidth, qreal roomHeight, unsigned fullSize,
                        const std::function<void(unsigned size)>& style);
    // Labels that belong together (the options of a toggle, the letters of a keyboard): one
    // size for all, the largest at which each fits the room, each at y, and then all moved
    // together so that their glyphs, taken together, have their vertical middle at middle in
    // their parents' coordinates (each label's parent lays it out alike). Returns the size.
    static unsigned fitAll(const QList<TextField*>& fields, qreal y, qreal middle, qreal roomWidth, qreal roomHeight = 0);
    // Moves the field up or down so that the glyphs of its first line have their vertical middle
    // at y in its parent's coordinates.
    static void centre(TextField* field, qreal y);
    // The vertical middle of the glyphs of the field's first line, in the field's coordinates.
    static qreal inkMiddle(const TextField* field);
    // The height of the glyphs of the field's first line.
    static qreal inkHeight(const TextField* field);
};

}
