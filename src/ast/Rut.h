#pragma once
#include <QString>
#include <QStringList>

// Questions about the root dictionary `rutRef` of `Dta` (lines "count,root,forms", sorted by
// root): which letters may follow a typed prefix, whether a text is a root, a root's count and
// its word forms. The caller has loaded the table; it is held parsed into entries from the
// first question until it changes. A line without a root is no entry.
class Rut {
public:
    // Every letter that follows the prefix in some root, each once, in code-unit order; the
    // empty text first when the prefix is itself a root.
    static QStringList nxtChr(const QString& pfx);
    // Whether some entry's root equals the text.
    static bool contains(const QString& rut);
    // The count and the forms of the first entry whose root begins with the text (for a root,
    // its own entry); 0 and the empty text when there is none or the count is not a number.
    static int getTtl(const QString& rut);
    static QString getWrds(const QString& rut);
};
