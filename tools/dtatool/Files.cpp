/*
 * Moves whole files between disk and memory and cuts text into verse lines. What lines returns has
 * the shape verseLines takes, and notice builds the kind of closing block at which verseLines
 * stops. A failed open, a failed write or a wrong header throws Fail.
 */
#include "Files.h"
#include "Fail.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Files {

const QByteArray BOM("\xEF\xBB\xBF");

QByteArray read(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Fail(QStringLiteral("cannot read ") + QDir::toNativeSeparators(path) + QStringLiteral(": ") + f.errorString());
    return f.readAll();
}

void write(const QString& path, const QByteArray& bytes)
{
    {
        // The inner block closes this handle before the save, because some systems refuse to
        // replace a file that is still open.
        QFile old(path);
        if (old.open(QIODevice::ReadOnly) && old.size() == bytes.size() && old.readAll() == bytes)
            return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The bytes go to a temporary file that commit renames into place, so a failed write leaves
    // the old file whole.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw Fail(QStringLiteral("cannot write ") + QDir::toNativeSeparators(path) + QStringLiteral(": ") + f.errorString());
}

QStringList lines(const QByteArray& bytes)
{
    const QByteArray body = bytes.startsWith(BOM) ? bytes.mid(BOM.size()) : bytes;
    return QString::fromUtf8(body).split('\n');
}

QStringList verseLines(const QStringList& lines, const QString& name)
{
    if (lines.isEmpty() || lines.first() != QLatin1String("0"))
        throw Fail(name + QStringLiteral(": line 0 does not read \"0\""));
    QStringList out;
    for (qsizetype i = 1; i < lines.size() && !lines[i].isEmpty(); ++i)
        out.append(lines[i]);
    return out;
}

QString notice(const QStringList& lines)
{
    QString out = QStringLiteral("\n");
    for (const QString& l : lines)
        out += QStringLiteral("\n") + (l.startsWith('#') ? l : QStringLiteral("# ") + l);
    return out;
}

}
