#pragma once
#include <QString>

// Paragraph alignment codes of the text styling: right, left, centred and justified. Any code
// other than R, L and C justifies.
class Aln {
public:
    static inline const QString R = QStringLiteral("R");
    static inline const QString L = QStringLiteral("L");
    static inline const QString C = QStringLiteral("C");
    static inline const QString J = QStringLiteral("J");
};
