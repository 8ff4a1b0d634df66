/*
 * Turns either colour form into a QColor, accepting only the exact length and hex digits.
 */
#include "ast/Col.h"

QColor Col::toColor(const QString& text)
{
    const QString t = text.trimmed();
    QStringView digits;
    if (t.size() == 7 && t.startsWith(QLatin1Char('#')))
        digits = QStringView(t).mid(1);
    else if (t.size() == 8 && (t.startsWith(QLatin1String("0x")) || t.startsWith(QLatin1String("0X"))))
        digits = QStringView(t).mid(2);
    else
        return QColor();
    QRgb rgb = 0;
    for (QChar c : digits) {
        // The limit of 128 keeps out digits of other scripts, which isDigit accepts too.
        const int v = QChar::isDigit(c.unicode()) && c.unicode() < 128 ? c.unicode() - '0'
            : (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ? c.unicode() - 'a' + 10
            : (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ? c.unicode() - 'A' + 10
            : -1;
        if (v < 0)
            return QColor();
        // Six digits of four bits fill 24 bits; the alpha byte is added at the end.
        rgb = (rgb << 4) | QRgb(v);
    }
    return QColor::fromRgb(0xFF000000u | rgb);
}
