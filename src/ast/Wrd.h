#pragma once
#include <QString>
#include <QStringList>

// The key-word table `qrnWrd` of `Dta`: one key word a line, ten fields split at "@" (the word,
// its transliteration, its root, the root's transliteration, the root's count, a related word
// and its transliteration, a sample verse "c:v", the Persian and the English commentary).
// Line numbers count from 1 in the table's current order (the key-word list sorts it in place).
class Wrd {
public:
    static constexpr int FIELDS = 10;

    // The table's lines from the text of "qrnWrd.txt": split at line feeds, blank lines dropped
    // (a final line break would otherwise make an empty key word).
    static QStringList lines(const QString& text);
    // Reads "qrnWrd.txt" into `qrnWrd` of `Dta` unless it is held.
    static void load();
    // The line number of the first key word whose root (field 2) equals the text; -1 for none.
    static int contains(const QString& rut);
    // The ten fields of line num, a missing field (or a line outside the table) empty.
    static QStringList flds(int num);
};
