/*
 * Writes, removes and reads files away from the calling thread, with synchronous forms beside.
 * Every write ends in writeWhole(), which replaces a file only once all its bytes are out.
 * Ordinary jobs share one pool, and runWrite() posts their outcome to the application object's
 * thread. Writes behind use a second pool of one thread and a locked table of waiting bytes, which
 * pending() reads. Work inside a store first has its folder resolved by folderInside(), and what
 * follows uses that real path.
 */
#include "plat/FileIo.h"
#include "plat/Log.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QHash>
#include <QMutex>
#include <QThreadPool>

namespace {
QThreadPool& pool()
{
    static QThreadPool p;
    return p;
}

// The writes behind: one thread, and the bytes each path waits to have written, with the
// number of the write that put them there.
QThreadPool& behindPool()
{
    // Never deleted, so that the pool is still there for flushWrites() however late in the
    // shutdown it is called.
    static QThreadPool* p = [] {
        auto* q = new QThreadPool();
        // A single thread is what makes the writes run one after another in the order given.
        q->setMaxThreadCount(1);
        return q;
    }();
    return *p;
}

struct Waiting {
    QByteArray bytes;
    // Tells a newer entry of the same path from the one a job has already taken.
    quint64 number = 0;
};
QMutex waitingLock;
QHash<QString, Waiting> waiting;
quint64 lastNumber = 0;
bool flushAtQuit = false;
}

bool FileIo::writeWhole(const QString& absPath, const QByteArray& bytes, QString* error)
{
    const QFileInfo fi(absPath);
    if (!QDir().mkpath(fi.absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create folder ") + fi.absolutePath();
        return false;
    }
    // Unbuffered, so that every write reaches the file at once and a full disk shows in the
    // count it gives; a buffered save file whose last flush fails would still be committed.
    QSaveFile f(absPath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    auto fail = [&] {
        if (error)
            *error = f.errorString().isEmpty() ? QStringLiteral("short write") : f.errorString();
        // Discards the temporary file, so the old file stays as it was.
        f.cancelWriting();
        return false;
    };
    qint64 done = 0;
    // A write may take only part of the bytes: of 10, if 6 go first, done is 6 and the next turn
    // offers the last 4. Empty bytes skip the loop and still commit an empty file.
    while (done < bytes.size()) {
        const qint64 n = f.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return fail();
        done += n;
    }
    if (!f.flush() || f.error() != QFileDevice::NoError)
        return fail();
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

namespace {
// Runs a write off the UI thread and reports its outcome back on it, unless ctx has gone.
void runWrite(std::function<bool(QString*)> write, QObject* ctx, std::function<void(bool)> done)
{
    QPointer<QObject> guard(ctx);
    // Noted now, because later a null guard alone could not tell a ctx that has gone from one that
    // was never given.
    const bool hasCtx = ctx != nullptr;
    QObject* home = QCoreApplication::instance();
    pool().start([write = std::move(write), guard, hasCtx, home, done = std::move(done)]() mutable {
        QString err;
        const bool ok = write(&err);
        // Queued, so done runs from the event loop of the application object's thread. The failure
        // is logged before the guard is looked at, so it is traced even when ctx has gone.
        QMetaObject::invokeMethod(home, [ok, err, guard, hasCtx, done = std::move(done)] {
            if (!ok)
                qCWarning(lcFile).noquote() << QStringLiteral("Save ERR! ") + err;
            if (hasCtx && !guard)
                return;
            if (done)
                done(ok);
        }, Qt::QueuedConnection);
    });
}

bool within(const QString& real, const QString& realRoot)
{
    // The slash ends the folder's name: /a/store2 begins with /a/store but does not lie inside it.
    // A root that already ends in a slash, such as "/", gets no second one.
    return real == realRoot || real.startsWith(realRoot.endsWith('/') ? realRoot : realRoot + '/');
}

// Removes a file (tree false) or a folder with all it holds (tree true) of the store under
// root: a link as a link, never what it leads to, and only in a folder that lies inside root
// by its real path. True when it is gone.
bool removeAt(const QString& root, const QString& absPath, bool tree)
{
    const QString path = QDir::cleanPath(absPath);
    const QString folder = FileIo::folderInside(root, path);
    const QString name = QFileInfo(path).fileName();
    if (folder.isEmpty() || name.isEmpty()) {
        qCWarning(lcFile).noquote() << QStringLiteral("not removed, outside the store: ") + absPath;
        return false;
    }
    // Only the folder was resolved, not the last name, so a link there is still seen as a link.
    const QString target = folder + '/' + name;
    const QFileInfo fi(target);
    // exists() follows links and is false for one whose target is missing, hence the second test.
    // A file already gone counts as removed.
    if (!fi.exists() && !fi.isSymLink())
        return true;
    // A link goes in either mode. Otherwise the kind must match tree: a folder with tree false, or
    // a plain file with tree true, is left alone and gives false.
    if (fi.isSymLink() || (!tree && !fi.isDir()))
        return QFile::remove(target);
    // Links inside are removed, never followed.
    return tree && fi.isDir() && QDir(target).removeRecursively();
}
}

void FileIo::writeAsync(const QString& absPath, const QByteArray& bytes, QObject* ctx,
                        std::function<void(bool)> done)
{
    runWrite([absPath, bytes](QString* err) { return writeWhole(absPath, bytes, err); }, ctx, std::move(done));
}

void FileIo::writeAsyncInside(const QString& root, const QString& absPath, const QByteArray& bytes, QObject* ctx,
                              std::function<void(bool)> done)
{
    // The folder is checked in the job, right before the write, not when the call is made.
    runWrite([root, absPath, bytes](QString* err) { return writeWholeInside(root, absPath, bytes, err); }, ctx,
             std::move(done));
}

bool FileIo::writeWholeInside(const QString& root, const QString& absPath, const QByteArray& bytes, QString* error)
{
    const QString folder = folderInside(root, absPath, true, error);
    if (folder.isEmpty())
        return false;
    // Built on the resolved folder, so the write does not go through the links of the given path
    // again.
    const QString target = folder + '/' + QFileInfo(absPath).fileName();
    // QSaveFile writes to the file a link leads to, which could lie outside root.
    if (QFileInfo(target).isSymLink()) {
        if (error)
            *error = QStringLiteral("not written through a link: ") + absPath;
        return false;
    }
    return writeWhole(target, bytes, error);
}

bool FileIo::removeInside(const QString& root, const QString& absPath) { return removeAt(root, absPath, false); }

// Judges the path twice: first as cleaned text against root, then on disk, walking from the real
// root one part at a time and going on from each part's real path.
QString FileIo::folderInside(const QString& root, const QString& absPath, bool make, QString* error)
{
    auto refuse = [&](const QString& why) {
        if (error)
            *error = why;
        return QString();
    };
    const QString top = QDir::cleanPath(root);
    const QString folder = QDir::cleanPath(QFileInfo(absPath).absolutePath());
    const QString prefix = top.endsWith('/') ? top : top + '/';
    // Cleaning comes first, so with root /s the path /s/../x/f has the folder /x and is refused
    // here, before the disk is touched.
    if (root.isEmpty() || !QDir::isAbsolutePath(top) || (folder != top && !folder.startsWith(prefix)))
        return refuse(QStringLiteral("outside the store: ") + absPath);
    QString realRoot = QFileInfo(top).canonicalFilePath();
    if (realRoot.isEmpty()) {
        if (!make)
            return folder; // nothing of the store is there yet, so nothing on the way leads out
        if (!QDir().mkpath(top) || (realRoot = QFileInfo(top).canonicalFilePath()).isEmpty())
            return refuse(QStringLiteral("cannot create folder ") + top);
    }
    if (!QFileInfo(realRoot).isDir())
        return refuse(QStringLiteral("not a folder: ") + top);
    QString cur = realRoot;
    const QStringList parts = folder == top ? QStringList() : folder.mid(prefix.size()).split('/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString next = cur + '/' + parts[i];
        const QFileInfo was(next);
        // With parts a, b, c and b missing, cur is the real path of a and the result is that path
        // with /b/c added.
        if (!make && !was.isSymLink() && !was.isDir())
            return cur + '/' + parts.mid(i).join('/'); // missing, or a file in the way: nothing leads out
        // The last test accepts a folder that another job made between the look and mkdir().
        if (!was.exists() && !was.isSymLink() && !QDir(cur).mkdir(parts[i]) && !QFileInfo(next).isDir())
            return refuse(QStringLiteral("cannot create folder ") + next);
        // Asked anew, since was may hold answers cached before mkdir().
        const QFileInfo fi(next);
        const QString real = fi.canonicalFilePath();
        // The real path is empty for a link whose target is missing; a link that stays inside the
        // root is accepted.
        if (real.isEmpty() || !fi.isDir() || !within(real, realRoot))
            return refuse(QStringLiteral("a link leads out of the store: ") + next);
        cur = real;
    }
    return cur;
}

void FileIo::removeTreeAsync(const QString& root, const QString& absPath)
{
    pool().start([root, absPath] { removeAt(root, absPath, true); });
}

std::shared_future<std::function<void()>> FileIo::readAhead(Reading read)
{
    // Shared, because the pool keeps the job as a std::function, which must be copyable, and a
    // promise can only be moved.
    auto promise = std::make_shared<std::promise<std::function<void()>>>();
    std::shared_future<std::function<void()>> result = promise->get_future().share();
    pool().start([promise, read = std::move(read)] {
        try {
            promise->set_value(read());
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    return result;
}

// Covers the ordinary pool only: writes behind have flushWrites(), and outcomes already queued by
// runWrite() may still be undelivered on return.
void FileIo::waitIdle() { pool().waitForDone(); }

void FileIo::writeBehind(const QString& absPath, const QByteArray& bytes)
{
    // The routine runs as the application object ends. Without one nothing is registered, and a
    // later call tries again.
    if (!flushAtQuit && QCoreApplication::instance()) {
        qAddPostRoutine(flushWrites);
        flushAtQuit = true;
    }
    {
        const QMutexLocker lock(&waitingLock);
        // Stored before the job starts, so pending() gives the new bytes as soon as this call
        // returns.
        waiting[absPath] = {bytes, ++lastNumber};
    }
    behindPool().start([absPath] {
        Waiting w;
        {
            const QMutexLocker lock(&waitingLock);
            const auto it = waiting.constFind(absPath);
            // If writes 1 and 2 of a path are both stored before the first job runs, that job
            // writes the bytes of 2 and erases the entry, and the second job ends here.
            if (it == waiting.constEnd())
                return; // an earlier turn of the path wrote its newest bytes
            w = *it;
        }
        QString err;
        // Done without the lock, so pending() and further writeBehind() calls need not wait for
        // the disk.
        if (!writeWhole(absPath, w.bytes, &err))
            qCWarning(lcFile).noquote() << QStringLiteral("Save ERR! ") + err;
        const QMutexLocker lock(&waitingLock);
        const auto it = waiting.find(absPath);
        // A different number means newer bytes came during the write; they stay for their own job.
        // A failed write is erased too and not tried again.
        if (it != waiting.end() && it->number == w.number)
            waiting.erase(it);
    });
}

std::optional<QByteArray> FileIo::pending(const QString& absPath)
{
    const QMutexLocker lock(&waitingLock);
    const auto it = waiting.constFind(absPath);
    if (it == waiting.constEnd())
        return std::nullopt;
    // An empty array here means that an empty file waits to be written; nullopt means that nothing
    // waits.
    return it->bytes;
}

void FileIo::flushWrites() { behindPool().waitForDone(); }
