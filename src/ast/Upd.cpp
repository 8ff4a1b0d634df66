/*
 * Downloads a newer data archive in one run and installs it at the next start. check() saves the
 * site's number, compares it with oldNum, saves the archive and then logs it as pending; updDta()
 * reads that log and calls tryToSet() when the pending number is higher. updDta() has to run
 * before check(), since it sets the oldNum that check() compares with.
 */
#include "ast/Upd.h"
#include "plat/FileIo.h"
#include "ast/Fil.h"
#include "plat/Http.h"
#include "ast/Str.h"
#include "plat/Log.h"
#include "ast/Url.h"
#include "ast/Zip.h"
#include <QDir>
#include <QFileInfo>

int Upd::oldNum = 0;
int Upd::newNum = 0;
int Upd::tmpNum = 0;
bool Upd::tried = false;

namespace {
const QString ZIP = QStringLiteral("ZB73/upd/dta.zip");
const QString UNPACKED = QStringLiteral("ZB73/upd/dta");

// Text that is not a number, such as an error page, counts as 0 and so starts no download or
// install.
int whole(const QString& s)
{
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok ? n : 0;
}

bool rename(const QString& from, const QString& to) { return QDir().rename(Fil::abs(from), Fil::abs(to)); }

// writeLog(3, 5) writes "3@5", which updDta() reads as oldNum 3 and newNum 5.
void writeLog(int installed, int pending)
{
    Fil::writeTxt(Fil::UPD_LOG, QString::number(installed) + '@' + QString::number(pending));
}
}

void Upd::updDta()
{
    // An install cut short between its two renames leaves the earlier update aside: put it back.
    if (!Fil::exist(Fil::UPD_DTA) && Fil::exist(QString::fromLatin1(OLD)))
        rename(QString::fromLatin1(OLD), Fil::UPD_DTA);
    if (!Fil::exist(Fil::UPD_LOG))
        Fil::writeTxtBehind(Fil::UPD_LOG, QStringLiteral("0@0"));
    const QStringList parts = Fil::readTxt(Fil::UPD_LOG).split('@');
    oldNum = parts.size() > 0 ? whole(parts[0]) : 0;
    newNum = parts.size() > 1 ? whole(parts[1]) : 0;
    if (newNum > oldNum)
        tryToSet();
}

void Upd::tryToSet()
{
    const QString old = QString::fromLatin1(OLD);
    // Clears the download but leaves oldNum alone, so check() can fetch the archive again in this
    // run.
    auto fail = [&](const QString& why) {
        qCWarning(lcUpdate).noquote() << QStringLiteral("Update ") + QString::number(newNum) + QStringLiteral(" not installed: ") + why;
        Fil::delFil(ZIP);
        Fil::delFol(UNPACKED);
    };
    // Leftovers go first: old files must not mix with the new unpacking, and a folder still at old
    // would block the rename below.
    Fil::delFol(UNPACKED);
    Fil::delFol(old);
    if (!Zip::extract(ZIP))
        return fail(QStringLiteral("archive refused or unreadable"));
    if (!QFileInfo(Fil::abs(UNPACKED)).isDir())
        return fail(QStringLiteral("no dta folder in the archive"));
    const bool hadOld = Fil::exist(Fil::UPD_DTA);
    if (hadOld && !rename(Fil::UPD_DTA, old))
        return fail(QStringLiteral("cannot set the installed update aside"));
    // The installed update is already aside here, so a failed move has to bring it back before
    // giving up.
    if (!rename(UNPACKED, Fil::UPD_DTA)) {
        if (hadOld)
            rename(old, Fil::UPD_DTA);
        return fail(QStringLiteral("cannot move the new update in"));
    }
    // The log is what marks the update as installed; without it the new folder is taken out again
    // and the earlier one returned.
    if (!Fil::writeTxt(Fil::UPD_LOG, QString::number(newNum) + '@' + QString::number(newNum))) {
        Fil::delFol(Fil::UPD_DTA);
        if (hadOld)
            rename(old, Fil::UPD_DTA);
        return fail(QStringLiteral("cannot write the log"));
    }
    // The archive goes only after the log is written. If the app ends before that, the number is
    // still pending and the next start can install from the same archive.
    Fil::delFol(old);
    Fil::delFil(ZIP);
    oldNum = newNum;
}

void Upd::check()
{
    if (tried)
        return;
    // Set before the request, so a failed download is not tried again in this run.
    tried = true;
    HttpReq::Handlers num;
    num.done = [](const QByteArray& body) {
        if (body.isEmpty())
            return;
        FileIo::writeAsync(Fil::abs(Fil::UPD_NUM), body, nullptr, [](bool ok) {
            if (!ok)
                return;
            tmpNum = whole(Fil::readTxt(Fil::UPD_NUM));
            if (tmpNum <= oldNum)
                return;
            HttpReq::Handlers zip;
            zip.done = [](const QByteArray& archive) {
                if (archive.isEmpty() || archive.size() > Zip::MAX_ARCHIVE)
                    return;
                // The log is written only once the archive is on disk, so a failed or broken-off
                // save leaves nothing pending.
                FileIo::writeAsync(Fil::abs(ZIP), archive, nullptr, [](bool ok) {
                    if (ok)
                        writeLog(oldNum, tmpNum);
                });
            };
            Http::getBytes(Url::UPDATE_ZIP() + QStringLiteral("dta.zip?") + Str::random(1, 100), zip);
        });
    };
    // The second request starts inside the callbacks of this one. The random query makes it less
    // likely that a cache answers with an old copy.
    Http::getBytes(Url::UPDATE_ZIP() + QStringLiteral("num.txt?") + Str::random(1, 100), num);
}

void Upd::reset()
{
    oldNum = newNum = tmpNum = 0;
    tried = false;
}
