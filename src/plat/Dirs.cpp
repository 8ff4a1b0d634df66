#include "plat/Dirs.h"
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
QString sto, dat, doc;

QString clean(QString p)
{
    p = QDir::cleanPath(p);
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
}

QString Dirs::storage()
{
    return pick(sto, "QURANVELUN_STORAGE",
                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString Dirs::data()
{
    return pick(dat, "QURANVELUN_DATA", QStringLiteral(QV_DATA_DIR_DEFAULT));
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
