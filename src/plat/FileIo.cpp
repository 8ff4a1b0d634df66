#include "plat/FileIo.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QThreadPool>

namespace {
QThreadPool& pool()
{
    static QThreadPool p;
    return p;
}
}

bool FileIo::writeWhole(const QString& absPath, const QByteArray& bytes, QString* error)
{
    const QFileInfo fi(absPath);
    if (!QDir().mkpath(fi.absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create folder ") + fi.absolutePath();
        return false;
    }
    QSaveFile f(absPath);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    if (f.write(bytes) != bytes.size()) {
        if (error)
            *error = f.errorString();
        f.cancelWriting();
        return false;
    }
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
        const bool ok = writeWhole(absPath, bytes);
        QMetaObject::invokeMethod(home, [ok, guard, hasCtx, done = std::move(done)] {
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

void FileIo::waitIdle() { pool().waitForDone(); }
