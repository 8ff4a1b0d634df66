/*
 * Lists the package folders of the audio store, works out how complete each is, deletes them, and
 * downloads a chapter as a chain of callbacks. tryToDownload asks for the next verse that lacks a
 * usable file; the handlers of that request check the answer, start an asynchronous write and call
 * tryToDownload again. Two numbers guard the chain: gen marks the current request and loop the
 * current run, so a late callback of either drops out. setLst fills lst, lstSub and lstSubTtl as
 * parallel lists, which complete() reads by one index. stpDwn(false) must come before a new run,
 * to clear the counters and lower the stop flag.
 */
#include "ast/Pkg.h"
#include "ast/Dta.h"
#include "ast/Dwn.h"
#include "ast/Fil.h"
#include "ast/Lng.h"
#include "ast/PkgPanel.h"
#include "ast/Qrn.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "ast/Str.h"
#include "ast/Url.h"
#include "plat/DirScan.h"
#include "plat/FileIo.h"
#include "plat/Http.h"
#include "plat/Log.h"
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>

bool Pkg::autoPressPlus = false;
QList<Pkg::Folder> Pkg::lst;
QList<unsigned> Pkg::lstSub;
QList<unsigned> Pkg::lstSubTtl;
unsigned Pkg::ttlFol = 0;
unsigned Pkg::pge = 0;
unsigned Pkg::sel = 0;
QString Pkg::dwnTyp = Snd::TYPE_VER;
bool Pkg::dwnURL1Failed = false;

namespace {
// The transfer under way and the number of the loop step it serves: a stop, a close and a new
// start each take a new number, and a handler whose number is no longer current does nothing.
QPointer<HttpReq> req;
quint64 gen = 0;
unsigned cnt = 0;   // the verse being handled; 0 when no loop runs
unsigned total = 0; // the verses of the loop's chapter; 0 = not yet known
bool stopFlag = false;
bool runs = false;
bool above95 = false;
bool sized = false; // the current response announced its size
// The loop that a write serves: a stop, an end and a new start each take a new number, and
// the end of a write of an earlier loop does nothing.
quint64 loop = 0;
int writes = 0;          // writes of this loop still under way
bool closeAtLast = false; // every verse is handled; the loop closes when the writes have

// Null whenever the list is not on show, so each use tests it; the download itself goes on without
// a panel.
PkgPanel* panel() { return Pkg::panel ? Pkg::panel() : nullptr; }

QString text(const char* key)
{
    return Dta::get(QStringLiteral("pkgLst"), {QStringLiteral("dwnStt"), QString::fromLatin1(key)});
}

// The chapter number is the index, with no shift, so chapter 1 stands at index 1. A result of 0
// means that no count is known: complete() then stays false and tryToDownload ends with an error.
unsigned line(const QStringList& table, unsigned n)
{
    if (n >= unsigned(table.size()))
        return 0;
    bool ok = false;
    const unsigned v = table[int(n)].trimmed().toUInt(&ok);
    return ok ? v : 0;
}

void closeReq()
{
    // The number moves on and req is emptied before close(), so a handler that runs during the
    // close already finds itself outdated.
    ++gen;
    if (HttpReq* r = req) {
        req = nullptr;
        r->close();
    }
}

// The loop ends with an error: the label says so, the bar is empty and Start shows again.
void endWithError()
{
    closeReq();
    // A write still under way holds the old loop number, so its end cannot count down the writes
    // set to 0 here.
    ++loop;
    writes = 0;
    closeAtLast = false;
    runs = false;
    if (PkgPanel* p = panel()) {
        p->setLbl(text("STT_Err"));
        p->setProgress(0);
        p->updateStart();
    }
}

// The first failure moves the download to the fallback host and repeats the verse; a failure after
// that ends the loop. If verse 5 fails on the primary host, cnt drops to 4 and tryToDownload
// counts it back to 5. The flag stays set, so later verses go straight to the fallback.
void failFile()
{
    // Matters for a failure found in progress, where the transfer still runs; after done or fail
    // req is already empty and only the number moves on.
    closeReq();
    if (!Pkg::dwnURL1Failed) {
        Pkg::dwnURL1Failed = true;
        qCInfo(lcFile).noquote() << QStringLiteral("package download: primary audio host failed, using the fallback");
        --cnt; // the same verse again, from the fallback host
        Pkg::tryToDownload();
        return;
    }
    endWithError();
}

// Reached only when no write is pending, from tryToDownload or from the end of the last write. The
// panel is told last, so it finds the counters at 0 and running() false when it rebuilds the list.
void closeTheLoop()
{
    ++loop;
    writes = 0;
    closeAtLast = false;
    runs = false;
    cnt = total = 0;
    if (PkgPanel* p = panel())
        p->finished();
}

void request(const QString& file, unsigned chp, unsigned ver)
{
    // Raises gen, so the number copied next is one that no earlier handler holds.
    closeReq();
    const quint64 g = gen;
    above95 = sized = false;
    const QString url = Pkg::address(Pkg::dwnTyp, chp, ver, Pkg::dwnURL1Failed);
    HttpReq::Handlers h;
    h.open = [g] {
        if (g != gen)
            return;
        // The total comes first: verse 12 of 286 shows as "286 / 12".
        if (PkgPanel* p = panel())
            p->setLbl(QString::number(total) + QStringLiteral(" / ") + QString::number(cnt));
    };
    h.progress = [g](qint64 got, qint64 all) {
        if (g != gen)
            return;
        // The body of an error answer reports progress too; it must not move the bar or set
        // above95. A status of 0 lets the report through, and done judges the status again.
        if (const int status = req ? req->status() : 0; status != 0 && (status < 200 || status > 299))
            return;
        // Both figures count: the announced size stops a transfer before it has all arrived, and
        // the received bytes catch an answer that announces no size or too small a one.
        if (got > Dwn::MAX_BODY || all > Dwn::MAX_BODY) {
            qCWarning(lcFile) << "package download: body too large" << got << all;
            failFile();
            return;
        }
        if (all <= 0)
            return; // no size given: judged by its status and size when whole
        sized = true;
        const double f = double(got) / double(all);
        // The test is strict: 960 of 1000 bytes sets the flag, 950 does not. Once set, it holds
        // until the next request.
        if (f > 0.95)
            above95 = true;
        if (PkgPanel* p = panel())
            p->setProgress(std::min(1.0, f));
    };
    h.done = [g, file](const QByteArray& body) {
        if (g != gen)
            return;
        // The status is read from the request object, so this must come before req is emptied.
        const int status = req ? req->status() : 0;
        req = nullptr;
        // A response with no size never reports a share; its whole body counts as past 95%.
        const bool whole = above95 || !sized;
        // Every test must pass before anything is written. A web page sent with status 200 fails
        // the MP3 test, and a body of exactly MIN_BODY bytes still counts as a stub.
        if (status < 200 || status > 299 || body.size() <= Dwn::MIN_BODY || !whole || !Dwn::isMp3(body)) {
            qCWarning(lcFile) << "package download: refused answer, status" << status << "bytes" << body.size()
                              << (Dwn::isMp3(body) ? "" : "(no MP3)");
            failFile();
            return;
        }
        // Written whole to a temporary name and renamed into place only then; the next file is
        // asked for meanwhile, and the loop closes only once every write has ended.
        ++writes;
        // The write is tied to loop and not to gen, because the request for the next verse raises
        // gen while this write may still be under way.
        const quint64 l = loop;
        FileIo::writeAsyncInside(Fil::audioRoot(), file, body, nullptr, [l](bool ok) {
            if (l != loop)
                return;
            --writes;
            if (!ok) {
                qCWarning(lcFile) << "package download: the file could not be written";
                // One failed write ends the whole run and also closes the request for the next
                // verse, which may already be on its way.
                endWithError();
                return;
            }
            // writes can reach 0 between two verses as well; closeAtLast is set only once the
            // chapter has been run through, so the loop does not close early.
            if (closeAtLast && writes == 0)
                closeTheLoop();
        });
        if (!stopFlag)
            Pkg::tryToDownload();
    };
    h.fail = [g](HttpReq::Err, const QString& message) {
        if (g != gen)
            return;
        req = nullptr;
        qCWarning(lcFile).noquote() << QStringLiteral("package download failed: ") + message;
        failFile();
    };
    req = Http::getBytes(url, std::move(h));
}
}

// Needs a known prefix and three digits: "taf002" gives "taf" and 2, while "ver2", "ver000" and
// "ver115" are refused. Either pointer may be null, and neither target is touched on a refusal.
bool Pkg::parseFolder(const QString& name, QString* kind, unsigned* chp)
{
    static const QRegularExpression re(QStringLiteral("^(taf|ver|eng|ssn)([0-9]{3})$"));
    const auto m = re.match(name);
    if (!m.hasMatch())
        return false;
    const unsigned c = m.captured(2).toUInt();
    if (c < 1 || c > Qrn::CHAPTERS)
        return false;
    if (kind)
        *kind = m.captured(1);
    if (chp)
        *chp = c;
    return true;
}

// With a count of 7 for chapter 1, "001_007.mp3" passes and "001_008.mp3" does not; with no count
// known, no verse file passes. In a session package "001_002_005.mp3" passes and "001_005_002.mp3"
// does not, as the last number may not lie below the first.
bool Pkg::isAudioName(const QString& name, unsigned chp, bool session)
{
    static const QRegularExpression verse(QStringLiteral("^([0-9]{3})_([0-9]{3})\\.mp3$"));
    static const QRegularExpression ssn(QStringLiteral("^([0-9]{3})_([0-9]{3})_([0-9]{3})\\.mp3$"));
    const auto m = (session ? ssn : verse).match(name);
    if (!m.hasMatch() || m.captured(1).toUInt() != chp)
        return false;
    const unsigned v = m.captured(2).toUInt();
    if (session)
        return v >= 1 && m.captured(3).toUInt() >= v;
    return v >= 1 && v <= ttlVer(chp);
}

unsigned Pkg::ttlVer(unsigned chp) { return line(Dta::qrnChpTtlVer, chp); }
unsigned Pkg::ttlSsn(unsigned chp) { return line(Dta::qrnChpTtlSsn, chp); }

namespace {
// The audio files of a package among the files of its folder: a verse file only when it can
// be played.
QStringList audioNames(const QList<DirScan::File>& files, unsigned chp, bool session)
{
    QStringList out;
    // A session file counts by its name alone; a verse file must also have a usable size and head.
    for (const DirScan::File& f : files)
        if (Pkg::isAudioName(f.name, chp, session) && (session || Dwn::usable(f.size, f.head)))
            out.append(f.name);
    return out;
}
}

QStringList Pkg::audioFiles(const QString& folderPath, unsigned chp, bool session)
{
    return audioNames(DirScan::scan(folderPath, int(Dwn::MP3_HEAD)), chp, session);
}

// Rebuilds everything from the disk: collect, sort, then count, so the counts are appended in the
// final order and the three lists stay parallel. With no audio root the lists end up empty. The
// selection is dropped, since its place may now hold another folder.
void Pkg::setLst()
{
    lst.clear();
    lstSub.clear();
    lstSubTtl.clear();
    const QString root = Fil::audioRoot();
    const QDir dir(root);
    if (QFileInfo(root).isDir()) {
        for (const QFileInfo& f : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
            Folder e;
            if (f.isSymLink() || !parseFolder(f.fileName(), &e.kind, &e.chp))
                continue;
            if (e.kind == QLatin1String("eng") && Stn::lng != Lng::EN)
                continue;
            e.name = f.fileName();
            e.path = f.absoluteFilePath();
            lst.append(e);
        }
        // Chapter 2 comes out as ssn002, eng002, taf002, ver002, and then chapter 3 follows.
        std::stable_sort(lst.begin(), lst.end(), [](const Folder& a, const Folder& b) {
            if (a.chp != b.chp)
                return a.chp < b.chp;
            const bool as = a.kind == QLatin1String("ssn"), bs = b.kind == QLatin1String("ssn");
            if (as != bs)
                return as;
            return a.name < b.name;
        });
        QStringList paths;
        for (const Folder& e : std::as_const(lst))
            paths.append(e.path);
        // The results are matched to the folders by position, so lst must not change between here
        // and the end of the loop.
        const QList<QList<DirScan::File>> files = DirScan::scan(paths, int(Dwn::MP3_HEAD));
        for (qsizetype i = 0; i < lst.size() && i < files.size(); ++i) {
            const Folder& e = lst[i];
            const bool session = e.kind == QLatin1String("ssn");
            lstSub.append(unsigned(audioNames(files[i], e.chp, session).size()));
            lstSubTtl.append(session ? ttlSsn(e.chp) : ttlVer(e.chp));
        }
    }
    ttlFol = unsigned(lst.size());
    sel = 0;
    if (pge == 0)
        pge = 1;
    // Page p starts at entry (p - 1) * 10 + 1. With 20 folders left, page 3 would start at 21 and
    // falls back to page 2, which starts at 11. Page 1 stays even for an empty list.
    while (pge > 1 && (pge - 1) * 10 + 1 > ttlFol)
        --pge;
}

bool Pkg::complete(int index)
{
    if (index < 0 || index >= lst.size() || index >= lstSub.size() || index >= lstSubTtl.size())
        return false;
    // A total of 0 means an unknown count, so an empty folder with 0 of 0 does not pass as
    // complete.
    return lstSubTtl[index] > 0 && lstSub[index] == lstSubTtl[index];
}

int Pkg::indexOf(const QString& name)
{
    for (int i = 0; i < lst.size(); ++i)
        if (lst[i].name == name)
            return i;
    return -1;
}

// Any kind other than Snd::TYPE_TAF is a verse reading, English or not by the chapter. address()
// chooses in the same way, so files from the English host land in the "eng" folder.
QString Pkg::folderFor(const QString& kind, unsigned chp)
{
    const QString c = Str::threeDgt(chp);
    if (kind == Snd::TYPE_TAF)
        return QStringLiteral("taf") + c;
    return (Url::englishReading(chp) ? QStringLiteral("eng") : QStringLiteral("ver")) + c;
}

// Only the base differs between hosts. Chapter 2, verse 5 adds "002/002_005.mp3", the file name
// that tryToDownload saves under and isAudioName accepts.
QString Pkg::address(const QString& kind, unsigned chp, unsigned ver, bool fallback)
{
    QString base;
    if (kind == Snd::TYPE_TAF)
        base = fallback ? Url::MP3_TAF_2() : Url::MP3_TAF_1();
    else if (Url::englishReading(chp))
        base = fallback ? Url::MP3_ENG_2() : Url::MP3_ENG_1();
    else
        base = fallback ? Url::MP3_VER_2() : Url::MP3_VER_1();
    const QString c = Str::threeDgt(chp);
    return base + c + '/' + c + '_' + Str::threeDgt(ver) + QStringLiteral(".mp3");
}

bool Pkg::remPkg(const QString& pkgNme)
{
    // Checked before the name joins a path: what passes is a prefix and digits, with no slash or
    // dots.
    if (pkgNme.isEmpty() || !parseFolder(pkgNme, nullptr, nullptr))
        return false;
    const QString root = QFileInfo(Fil::audioRoot()).canonicalFilePath();
    const QFileInfo f(Fil::audioRoot() + pkgNme);
    // exists() follows links and is false for a dangling one; the link test keeps such a link from
    // being reported as already gone.
    if (!f.exists() && !f.isSymLink())
        return true;
    if (root.isEmpty() || f.isSymLink() || !f.isDir()) {
        qCWarning(lcFile).noquote() << QStringLiteral("package delete refused: ") + pkgNme;
        return false;
    }
    const QString canon = f.canonicalFilePath();
    // Both paths are canonical here. The second test asks for a direct child of the root, not just
    // some folder below it.
    if (!canon.startsWith(root + '/') || QFileInfo(canon).dir().canonicalPath() != root) {
        qCWarning(lcFile).noquote() << QStringLiteral("package delete refused, outside the audio root: ") + pkgNme;
        return false;
    }
    // Links inside are removed, never followed.
    return QDir(canon).removeRecursively();
}

// With false it prepares a run: the flag is down, running() is already true, and the total of 0
// makes tryToDownload read the chapter's count. With true it halts. The choice of host in
// dwnURL1Failed is kept.
void Pkg::stpDwn(bool cnd)
{
    closeReq();
    ++loop;
    writes = 0;
    closeAtLast = false;
    cnt = total = 0;
    stopFlag = cnd;
    runs = !cnd;
}

// Counts on from cnt to the next verse without a usable file, asks for it and returns; the done
// handler calls back for the one after. With verses 1 and 2 of 7 present, the first call stops at
// 3.
void Pkg::tryToDownload()
{
    if (stopFlag)
        return;
    runs = true;
    // Read anew at each step, like dwnTyp, while total is kept for the run; neither may change
    // until the loop has ended.
    const unsigned chp = Sel::pkgNum;
    if (total == 0) {
        total = (chp >= 1 && chp <= Qrn::CHAPTERS) ? ttlVer(chp) : 0;
        if (total == 0) {
            qCWarning(lcFile) << "package download: no verse count for chapter" << chp;
            endWithError();
            return;
        }
    }
    const QString folder = Fil::audioRoot() + folderFor(dwnTyp, chp) + '/';
    // Checked at each step, so a folder that turns into a link in mid-run stops the download
    // before the next request.
    if (FileIo::folderInside(Fil::audioRoot(), folder + QStringLiteral("x")).isEmpty()) {
        qCWarning(lcFile).noquote() << QStringLiteral("package download: a link leads out of the store: ") + folder;
        endWithError();
        return;
    }
    while (cnt < total) {
        ++cnt;
        const QString file = folder + Str::threeDgt(chp) + '_' + Str::threeDgt(cnt) + QStringLiteral(".mp3");
        const QFileInfo f(file);
        // A link is ruled out first, so its target never counts as a present file; the next test
        // then ends the loop. A stub fails usable() and is fetched again.
        if (!f.isSymLink() && Dwn::usable(file))
            continue; // present: never fetched again
        if (f.isSymLink() || (f.exists() && !f.isFile())) {
            qCWarning(lcFile).noquote() << QStringLiteral("package download: not a file: ") + file;
            endWithError();
            return;
        }
        request(file, chp, cnt);
        return;
    }
    // The done handler starts a write and calls here at once, so the last verse is often still
    // being written; the end of that write then closes the loop.
    if (writes > 0) {
        closeAtLast = true;
        return;
    }
    closeTheLoop();
}

// Unlike stpDwn it leaves cnt and total as they are. The raised flag makes tryToDownload return at
// once until stpDwn(false) or reset() lowers it.
void Pkg::forceStop()
{
    stopFlag = true;
    runs = false;
    closeReq();
    ++loop;
    writes = 0;
    closeAtLast = false;
}

bool Pkg::running() { return runs; }
unsigned Pkg::cntr() { return cnt; }
unsigned Pkg::ttlFil() { return total; }

void Pkg::reset()
{
    closeReq();
    autoPressPlus = false;
    lst.clear();
    lstSub.clear();
    lstSubTtl.clear();
    ttlFol = pge = sel = 0;
    dwnTyp = Snd::TYPE_VER;
    dwnURL1Failed = false;
    panel = nullptr;
    cnt = total = 0;
    stopFlag = false;
    runs = false;
    above95 = sized = false;
    // Raised and not set to 0, so the end of an earlier write cannot match a number that is used
    // again.
    ++loop;
    writes = 0;
    closeAtLast = false;
}
