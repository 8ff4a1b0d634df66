/*
 * Checks a downloaded archive and unpacks it below the update's download folder. extract() reads
 * the archive into memory, passes over the whole entry list once to test names and sizes, and only
 * then writes files in a second pass. safeName() is the name test of the first pass.
 */
#include "ast/Zip.h"
#include "plat/FileIo.h"
#include "ast/Fil.h"
#include "plat/Log.h"
#include "plat/Xml.h"
#include "plat/ZipReader.h"
#include <QFile>

bool Zip::safeName(const QString& name)
{
    // A backslash or colon can act as a path separator or drive mark on Windows, and a zero
    // character can cut a name short in system calls.
    if (name.isEmpty() || name.startsWith('/') || name.contains('\\') || name.contains(':')
        || name.contains(QChar(0)))
        return false;
    const bool folder = name.endsWith('/');
    QStringList parts = name.split('/');
    if (folder)
        parts.removeLast();
    // The final slash of a folder leaves an empty last part, removed above. The folder "dta/" then
    // has the one part it needs, while a file needs two: "dta/a.xml" passes and a file named "dta"
    // does not.
    if (parts.size() < (folder ? 1 : 2) || parts.first() != QLatin1String("dta"))
        return false;
    // An empty part comes from a doubled slash, as in "dta//x".
    for (const QString& p : parts)
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String(".."))
            return false;
    return true;
}

bool Zip::extract(const QString& path)
{
    QFile f(Fil::abs(path));
    // The size is tested before readAll(), which would otherwise take a file of any length into
    // memory.
    if (!f.open(QIODevice::ReadOnly) || f.size() > MAX_ARCHIVE) {
        qCWarning(lcUpdate).noquote() << QStringLiteral("Update: archive missing, unreadable or too large");
        return false;
    }
    const QByteArray bytes = f.readAll();
    f.close();
    ZipReader zr(bytes);
    if (!zr.isOpen()) {
        qCWarning(lcUpdate).noquote() << QStringLiteral("Update: not a readable archive: ") + zr.error();
        return false;
    }
    const auto& entries = zr.entries();
    if (entries.size() > MAX_ENTRIES) {
        qCWarning(lcUpdate).noquote() << QStringLiteral("Update: too many entries");
        return false;
    }
    // This pass ends before the first write, so one bad entry at the end of the list still leaves
    // the disk untouched.
    qint64 total = 0;
    for (const auto& e : entries) {
        if (e.isLink || !safeName(e.name)) {
            qCWarning(lcUpdate).noquote() << QStringLiteral("Update: refused entry ") + e.name;
            return false;
        }
        // A negative size counts as 0 and cannot lower the sum: 100 and -40 give 100.
        total += std::max<qint64>(0, e.size);
        if (total > MAX_UNPACKED) {
            qCWarning(lcUpdate).noquote() << QStringLiteral("Update: content too large");
            return false;
        }
    }
    const QString base = Fil::abs(Fil::UPD_UPD) + '/';
    for (int i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        if (e.isDir || e.size <= 0)
            continue;
        QByteArray content;
        // From here a failure can leave earlier files behind; Upd::tryToSet() deletes the folder
        // when it gets false.
        if (!zr.read(i, MAX_UNPACKED, &content)) {
            qCWarning(lcUpdate).noquote() << QStringLiteral("Update: unreadable entry ") + e.name;
            return false;
        }
        // A table that does not parse would leave the app without it: refuse the update.
        if (e.name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive) && Xml::parse(content).isNull()) {
            qCWarning(lcUpdate).noquote() << QStringLiteral("Update: table does not parse: ") + e.name;
            return false;
        }
        if (!FileIo::writeWhole(base + e.name, content)) {
            qCWarning(lcUpdate).noquote() << QStringLiteral("Update: cannot write ") + e.name;
            return false;
        }
    }
    return true;
}
