/*
 * Works out the three root folders anew at each call: a value given to set() wins, then the
 * environment variable, then a fallback. The set values are plain file-wide strings without a
 * lock, so set() must not run while another thread asks for a root.
 */
#include "plat/Dirs.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString sto, dat, doc;

QString clean(QString p)
{
    p = QDir::cleanPath(p);
    // The size test keeps the root folder "/" from becoming empty.
    while (p.size() > 1 && p.endsWith('/'))
        p.chop(1);
    return p;
}

QString pick(const QString& set, const char* env, const QString& fallback)
{
    if (!set.isEmpty())
        return clean(set);
    const QString e = qEnvironmentVariable(env);
    if (!e.isEmpty())
        return clean(e);
    return clean(fallback);
}

// The data folder of an installed copy, found from the executable's own folder; empty when
// the executable has none beside it (a build folder's executable, a test).
QString installedData()
{
    // The executable's folder is known only with an application object. Returning before the
    // static below is initialised keeps a call made too early from fixing an empty answer for the
    // whole run.
    if (!QCoreApplication::instance())
        return {};
    static const QString found = [] {
        const QString dir = clean(QCoreApplication::applicationDirPath() + QStringLiteral("/" QV_DATA_DIR_INSTALLED));
        return QFileInfo(dir + QStringLiteral("/dta")).isDir() ? dir : QString();
    }();
    return found;
}
}

QString Dirs::storage()
{
    return pick(sto, "QURANVELUN_STORAGE",
                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString Dirs::data()
{
    const QString installed = installedData();
    return pick(dat, "QURANVELUN_DATA", installed.isEmpty() ? QStringLiteral(QV_DATA_DIR_DEFAULT) : installed);
}

QString Dirs::documents()
{
    return pick(doc, "QURANVELUN_DOCUMENTS",
                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void Dirs::set(const QString& storage, const QString& data, const QString& documents)
{
    sto = storage;
    dat = data;
    doc = documents;
}
