#pragma once
#include <QString>

// The three storage roots: the app storage folder (private, read and written), the app's own
// data folder (read only; holds the shipped dta/) and the documents folder (holds the audio
// store). Each comes from the environment when set (QURANVELUN_STORAGE, QURANVELUN_DATA,
// QURANVELUN_DOCUMENTS), else from the system's standard locations; the data folder else is
// the installed one beside the executable (../share/quranvelun of its folder) when that holds a
// dta/, else the build folder the app was built in. Paths end without "/".
class Dirs {
public:
    static QString storage();
    static QString data();
    static QString documents();
    // Tests point the roots at temporary folders; an empty text restores the default.
    static void set(const QString& storage, const QString& data, const QString& documents);
};
