#include "plat/FileIo.h"
#include "plat/Log.h"
#include <QCoreApplication>
#include <QDir>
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
    static QThreadPool* p = [] {
        auto* q = new QThreadPool();
        q->setMaxThreadCount(1);
        return q;
    }();
    return *p;
}

struct Waiting {
    QByteArray bytes;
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
        f.cancelWriting();
        return false;
    };
    qint64 done = 0;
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

void FileIo::writeAsync(const QString& absPath, const QByteArray& bytes, QObject* ctx,
                        std::function<void(bool)> done)
{
    QPointer<QObject> guard(ctx);
    const bool hasCtx = ctx != nullptr;
    QObject* home = QCoreApplication::instance();
    pool().start([absPath, bytes, guard, hasCtx, home, done = std::move(done)]() mutable {
        QString err;
        const bool ok = writeWhole(absPath, bytes, &err);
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

void FileIo::removeTreeAsync(const QString& absPath)
{
    pool().start([absPath] { QDir(absPath).removeRecursively(); });
}

std::shared_future<std::function<void()>> FileIo::readAhead(Reading read)
{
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

void FileIo::waitIdle() { pool().waitForDone(); }

void FileIo::writeBehind(const QString& absPath, const QByteArray& bytes)
{
    if (!flushAtQuit && QCoreApplication::instance()) {
        qAddPostRoutine(flushWrites);
        flushAtQuit = true;
    }
    {
        const QMutexLocker lock(&waitingLock);
        waiting[absPath] = {bytes, ++lastNumber};
    }
    behindPool().start([absPath] {
        Waiting w;
        {
            const QMutexLocker lock(&waitingLock);
            const auto it = waiting.constFind(absPath);
            if (it == waiting.constEnd())
                return; // an earlier turn of the path wrote its newest bytes
            w = *it;
        }
        QString err;
        if (!writeWhole(absPath, w.bytes, &err))
            qCWarning(lcFile).noquote() << QStringLiteral("Save ERR! ") + err;
        const QMutexLocker lock(&waitingLock);
        const auto it = waiting.find(absPath);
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
    return it->bytes;
}

void FileIo::flushWrites() { behindPool().waitForDone(); }
