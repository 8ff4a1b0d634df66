#pragma once
#include "plat/Fonts.h"
#include <QString>

class TextField;

// The font setting of a text field; the family names are those of the embedded faces (Fonts).
class Fnt {
public:
    static inline const QString TITR = Fonts::TITR;
    static inline const QString FRANKLIN = Fonts::FRANKLIN;
    static inline const QString ZAR = Fonts::ZAR;
    static inline const QString NASKH = Fonts::NASKH;
    static inline const QString TIMES = Fonts::TIMES;
    static inline const QString NAZANIN = Fonts::NAZANIN;
    static inline const QString AZAR = Fonts::AZAR;

    // Styles the whole text of a field: family, size, baseline shift (positive raises) and
    // colour ("#RRGGBB" or "0xRRGGBB"; any other text leaves the field's colour); alignment
    // "R", "L", "C", any other code justified; right to left with "fa_IR" in the Persian
    // interface or with forceRTL, else left to right with "en_US"; the line height when it is
    // not 0; with other, start and end indents of 15 and an inner margin of 2 on every side.
    // What it does not set stays as the field has it; formats on ranges stay above it. The
    // field lays itself out again before it next draws or measures, so the new look shows in
    // the same frame.
    static void setFont(TextField* field, const QString& family, unsigned size, int shift,
                        const QString& colour, const QString& align, unsigned lineHeight = 0,
                        bool other = false, bool forceRTL = false);
    // The same in the look of the interface language lng ("fa" right to left, any other left
    // to right) whatever the current language is: for a frame of the other language's look.
    static void setFont(TextField* field, const QString& lng, const QString& family, unsigned size, int shift,
                        const QString& colour, const QString& align, unsigned lineHeight = 0,
                        bool other = false, bool forceRTL = false);
};
