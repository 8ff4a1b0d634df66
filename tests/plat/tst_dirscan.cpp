#include "plat/DirScan.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

namespace {
void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QStringList names(const QList<DirScan::File>& files)
{
    QStringList out;
    for (const DirScan::File& f : files)
        out << f.name;
    return out;
}
}

class TstDirScan : public QObject {
    Q_OBJECT
private slots:
    // Regular files only, by name, with their sizes and heads; links, folders and a pipe are
    // left out, and a pipe is not waited on.
    void regularFilesWithSizeAndHead()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path() + "/a/";
        put(d + "b.mp3", "0123456789abcdef");
        put(d + "a.mp3", "xyz");
        put(d + "empty.mp3", "");
        put(tmp.path() + "/outside.mp3", "outside of it");
        QVERIFY(QFile::link(tmp.path() + "/outside.mp3", d + "link.mp3"));
        QVERIFY(QDir().mkpath(d + "sub.mp3"));
        QCOMPARE(::mkfifo(QFile::encodeName(d + "pipe.mp3").constData(), 0600), 0);

        const QList<DirScan::File> files = DirScan::scan(d, 10);
        QCOMPARE(names(files), QStringList({"a.mp3", "b.mp3", "empty.mp3"}));
        QCOMPARE(files[0].size, 3);
        QCOMPARE(files[0].head, QByteArray("xyz"));
        QCOMPARE(files[1].size, 16);
        QCOMPARE(files[1].head, QByteArray("0123456789"));
        QCOMPARE(files[2].size, 0);
        QCOMPARE(files[2].head, QByteArray());
    }

    // Several folders at once, each in the place it was given; a missing folder, a file and
    // a link to a folder give nothing.
    void foldersInTheirOrder()
    {
        QTemporaryDir tmp;
        const QString t = tmp.path();
        for (int i = 0; i < 12; ++i)
            put(t + QString("/f%1/%2.mp3").arg(i).arg(i), QByteArray(i, 'x'));
        QVERIFY(QFile::link(t + "/f3", t + "/linked"));
        QStringList folders;
        for (int i = 11; i >= 0; --i)
            folders << t + QString("/f%1").arg(i);
        folders << t + "/missing" << t + "/f1/1.mp3" << t + "/linked";

        const QList<QList<DirScan::File>> all = DirScan::scan(folders, 4);
        QCOMPARE(all.size(), folders.size());
        for (int k = 0; k < 12; ++k) {
            const int i = 11 - k;
            QCOMPARE(names(all[k]), QStringList({QString("%1.mp3").arg(i)}));
            QCOMPARE(all[k][0].size, i);
        }
        for (qsizetype k = 12; k < all.size(); ++k)
            QVERIFY2(all[k].isEmpty(), qPrintable(folders[k]));
    }
};

QTEST_GUILESS_MAIN(TstDirScan)
#include "tst_dirscan.moc"
