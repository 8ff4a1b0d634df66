/*
 * Reads and writes whole files as UTF-8 text below the storage folder, with lists stored as one
 * comma-joined line. Writes go out at once or behind the caller; reads and exist() ask for pending
 * bytes first, while writes at once and delFil() let a pending write end before they touch the
 * file. The rest maps verses and reciter numbers to paths in the audio store and chooses between
 * an updated and a shipped data file.
 */
#include "ast/Fil.h"
#include "plat/Dirs.h"
#include "plat/FileIo.h"
#include "ast/Ops.h"
#include "plat/StoragePermission.h"
#include "ast/Stn.h"
#include "plat/Log.h"
#include "plat/Txt.h"
#include "ast/Url.h"
#include "plat/Clock.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

QString Fil::abs(const QString& path) { return Dirs::storage() + '/' + path; }

// Elements must hold no comma, since readAry() splits on it: "a,b" would come back as two
// elements.
bool Fil::writeAry(const QString& path, const QStringList& list) { return writeTxt(path, list.join(',')); }

void Fil::writeAryBehind(const QString& path, const QStringList& list)
{
    FileIo::writeBehind(abs(path), list.join(',').toUtf8());
}

void Fil::writeTxtBehind(const QString& path, const QString& text)
{
    FileIo::writeBehind(abs(path), text.toUtf8());
}

namespace {
// A write behind of the path that has not ended yet: reads take its bytes, and what changes
// the file waits for it.
std::optional<QByteArray> behind(const QString& absPath) { return FileIo::pending(absPath); }
// Flushes only when this very path has a write pending, so that other calls are not held up.
void settle(const QString& absPath)
{
    if (behind(absPath))
        FileIo::flushWrites();
}
}

// A failed open gives a list with no element, an empty file a list with one empty element;
// Fav::saveAndSet() relies on that difference.
QStringList Fil::readAry(const QString& path)
{
    if (const auto b = behind(abs(path)))
        return Txt::utf8(*b).split(',');
    QFile f(abs(path));
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcFile).noquote() << QStringLiteral("Read ERR! ") + f.errorString();
        return {};
    }
    return Txt::utf8(f.readAll()).split(',');
}

bool Fil::writeTxt(const QString& path, const QString& text)
{
    // An older pending write that ended after this one would replace the text written here.
    settle(abs(path));
    QString err;
    if (!FileIo::writeWhole(abs(path), text.toUtf8(), &err)) {
        qCWarning(lcFile).noquote() << QStringLiteral("Save ERR! ") + err;
        return false;
    }
    return true;
}

// A failed open and an empty file both give an empty string; a caller that must tell them apart
// needs exist() or the log.
QString Fil::readTxt(const QString& path)
{
    if (const auto b = behind(abs(path)))
        return Txt::utf8(*b);
    QFile f(abs(path));
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcFile).noquote() << QStringLiteral("Read ERR! ") + f.errorString();
        return {};
    }
    return Txt::utf8(f.readAll());
}

bool Fil::exist(const QString& path) { return behind(abs(path)) || QFileInfo::exists(abs(path)); }

bool Fil::delFil(const QString& path)
{
    // Otherwise a pending write could create the file again after its removal.
    settle(abs(path));
    const QFileInfo fi(abs(path));
    if (!fi.exists() || fi.isDir())
        return false;
    return QFile::remove(fi.absoluteFilePath());
}

bool Fil::delFol(const QString& path)
{
    const QFileInfo fi(abs(path));
    if (!fi.isDir())
        return false;
    return QDir(fi.absoluteFilePath()).removeRecursively();
}

bool Fil::movFol(const QString& from, const QString& to)
{
    const QString src = abs(from), dst = abs(to);
    if (!QFileInfo(src).isDir())
        return false;
    if (QFileInfo::exists(dst) && !QDir(dst).removeRecursively())
        return false;
    // rename() does not create missing parent folders.
    QDir().mkpath(QFileInfo(dst).absolutePath());
    return QDir().rename(src, dst);
}

void Fil::askPermission()
{
    if (!StoragePermission::granted())
        StoragePermission::request();
}

QString Fil::audioRoot() { return Dirs::documents() + '/' + Ops::RutDir; }

QString Fil::find(unsigned chp, unsigned ver, const QString& kind)
{
    const QString path = Url::getOfflineMp3Path(kind.isEmpty() ? Stn::shwTyp : kind, chp, ver);
    if (path.isEmpty())
        return getNull();
    return audioRoot() + path;
}

bool Fil::notExist(unsigned chp, unsigned ver, const QString& kind)
{
    // isFile() makes a folder of that name count as absent.
    return !QFileInfo(find(chp, ver, kind)).isFile();
}

QString Fil::getNull() { return Dirs::documents() + QStringLiteral("/null.mp3"); }

void Fil::delQryFolder(unsigned qry)
{
    const QString dir = audioRoot() + Url::getOfflineQryFolder(QString::number(qry));
    const QFileInfo fi(dir);
    // A link whose target is gone fails isDir(), so the link test is needed for it to be handed on
    // too.
    if (fi.isDir() || fi.isSymLink())
        FileIo::removeTreeAsync(audioRoot(), dir);
}

QList<unsigned> Fil::qryFolders(unsigned upTo)
{
    QList<unsigned> out;
    const QString qry = audioRoot() + Url::getOfflineQryFolder(QString());
    // A recitation folder that is a link to a folder elsewhere holds nothing of the store.
    if (FileIo::folderInside(audioRoot(), qry + QStringLiteral("1")).isEmpty()) {
        qCWarning(lcFile).noquote() << QStringLiteral("recitation folders left alone, a link leads out of the store: ") + qry;
        return out;
    }
    const QDir dir(qry);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const unsigned n = name.toUInt(&ok);
        // The name must be the number exactly as printed: "007" parses as 7 but is passed over, so
        // no reciter is listed twice.
        if (ok && n >= 1 && n <= upTo && name == QString::number(n))
            out.append(n);
    }
    // The folder names come sorted as text, with "10" before "2"; this puts the numbers in order.
    std::sort(out.begin(), out.end());
    return out;
}

QDateTime Fil::getDate(const QString& file)
{
    const QFileInfo fi(file);
    if (!fi.exists())
        return Clock::now();
    // Some file systems record no creation time; the last change then takes its place.
    const QDateTime born = fi.birthTime();
    return born.isValid() ? born : fi.lastModified();
}

QString Fil::shipped(const QString& name) { return Dirs::data() + QStringLiteral("/dta/") + name; }

QString Fil::dta(const QString& name)
{
    const QString upd = abs(QStringLiteral("ZB73/dta/") + name);
    if (QFileInfo(upd).isFile())
        return upd;
    return shipped(name);
}
