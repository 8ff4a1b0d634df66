#pragma once
#include <QString>

// Unpacking of a downloaded data update.
class Zip {
public:
    static constexpr qint64 MAX_ARCHIVE = 128LL * 1024 * 1024;
    static constexpr int MAX_ENTRIES = 4096;
    static constexpr qint64 MAX_UNPACKED = 512LL * 1024 * 1024;

    // Unpacks the archive (a path in the app storage folder) into the update's download
    // folder, so that entry dta/x lands at ZB73/upd/dta/x. The archive is refused whole, with
    // nothing written, when it is too large, has too many entries or too much content, or
    // holds an entry that is a link, has an absolute name, a ".." or "." step, or lies outside
    // "dta/". Folder entries and empty files are skipped. It fails, leaving what it wrote for
    // the caller to remove, when an entry cannot be read or written whole (a full disk) or an
    // XML table (an entry ending in ".xml") does not parse. True when every entry was written.
    static bool extract(const QString& path);
    // Whether an entry name is a safe file path under "dta/".
    static bool safeName(const QString& name);
};
