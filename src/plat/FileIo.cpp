#include "plat/FileIo.h"
#include "plat/Log.h"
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

void FileIo::waitIdle() { pool().waitForDone(); }
