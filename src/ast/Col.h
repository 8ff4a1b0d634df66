#pragma once
#include <QColor>
#include <QString>

// The app's colours. Text colours are "#RRGGBB"; the two tint colours are "0xRRGGBB", the form
// colour tints take. Both forms name a 24-bit colour.
class Col {
public:
    static inline const QString Siah_H = QStringLiteral("#151515");
    static inline const QString Siah_M = QStringLiteral("#333333");
    static inline const QString Sabz_M = QStringLiteral("#006600");
    static inline const QString Zersh_H = QStringLiteral("#400000");
    static inline const QString Zersh_M = QStringLiteral("#660000");
    static inline const QString Zard_M = QStringLiteral("#FFE699");
    static inline const QString Zard_L = QStringLiteral("#FFF5C1");
    static inline const QString Blue_H = QStringLiteral("#2D0238");
    static inline const QString GS_Zersh_M = QStringLiteral("0x660000");
    static inline const QString GS_Zard_H = QStringLiteral("0xFFFF00");

    // "#RRGGBB" or "0xRRGGBB" (either case, surrounding blanks ignored) to an opaque colour;
    // anything else gives an invalid QColor.
    static QColor toColor(const QString& text);
};
