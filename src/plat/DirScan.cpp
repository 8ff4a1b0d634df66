/*
 * Lists the regular files of a folder with their sizes and first bytes, one folder on the calling
 * thread or several at once on a pool of its own. Both public scans go through read(), which works
 * from open descriptors on Unix and from QFileInfo elsewhere. The list form gives each job its own
 * slot of the result and blocks until every job has released the semaphore.
 */
#include "plat/DirScan.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
QThreadPool& pool()
{
    static QThreadPool p;
    return p;
}

#ifdef Q_OS_UNIX
// Each file opened by its name in the folder, never through a link, its size and head taken
// from what was opened.
QList<DirScan::File> read(const QString& folder, int headBytes)
{
    QList<DirScan::File> out;
    const int dfd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dfd < 0)
        return out;
    // closedir() also closes the descriptor the stream was made from, so the stream gets a
    // duplicate and dfd stays usable for openat().
    const int walk = ::dup(dfd);
    DIR* d = walk >= 0 ? ::fdopendir(walk) : nullptr;
    if (!d) {
        if (walk >= 0)
            ::close(walk);
        ::close(dfd);
        return out;
    }
    QByteArray head(std::max(0, headBytes), Qt::Uninitialized);
    while (const dirent* e = ::readdir(d)) {
        // Some file systems report no type; such an entry passes here and is settled by fstat()
        // below.
        if (e->d_type != DT_REG && e->d_type != DT_UNKNOWN)
            continue;
        // O_NONBLOCK keeps the open from hanging on a FIFO without a writer.
        const int fd = ::openat(dfd, e->d_name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            continue;
        }
        DirScan::File f;
        f.name = QFile::decodeName(e->d_name);
        f.size = qint64(st.st_size);
        qsizetype got = 0;
        // read() may give less than asked, so it repeats until head is full or the file ends. With
        // headBytes 16 and a file of 10 bytes, got becomes 10, the next read gives 0 and f.head
        // holds 10 bytes.
        while (got < head.size()) {
            const ssize_t n = ::read(fd, head.data() + got, size_t(head.size() - got));
            if (n <= 0)
                break;
            got += n;
        }
        f.head = head.first(got);
        ::close(fd);
        out.append(std::move(f));
    }
    ::closedir(d);
    ::close(dfd);
    std::sort(out.begin(), out.end(), [](const DirScan::File& a, const DirScan::File& b) { return a.name < b.name; });
    return out;
}
#else
QList<DirScan::File> read(const QString& folder, int headBytes)
{
    QList<DirScan::File> out;
    const QFileInfo fi(folder);
    if (!fi.isDir() || fi.isSymLink())
        return out;
    for (const QFileInfo& e : QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        if (e.isSymLink() || !e.isFile())
            continue;
        QFile f(e.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        out.append({e.fileName(), f.size(), f.read(std::max(0, headBytes))});
    }
    return out;
}
#endif
}

QList<DirScan::File> DirScan::scan(const QString& folder, int headBytes) { return read(folder, headBytes); }

QList<QList<DirScan::File>> DirScan::scan(const QStringList& folders, int headBytes)
{
    QList<QList<File>> out(folders.size());
    QSemaphore done;
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const QString folder = folders[i];
        // The list has its final size before the first job starts, so the slot addresses stay
        // valid.
        QList<File>* slot = &out[i];
        pool().start([folder, slot, headBytes, &done] {
            *slot = read(folder, headBytes);
            done.release();
        });
    }
    // One release per folder. The jobs write into out and done, which live in this call, so it
    // must not return earlier.
    done.acquire(int(folders.size()));
    return out;
}
