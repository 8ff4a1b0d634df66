#include "plat/FileIo.h"
#include "FullDisk.h"
#include <QtTest>

// Whole-file writes on a disk that fills up: the old file stays as it was and the write says so.
class TstFileIo : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void put(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }

private slots:
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<long>("room");
        QTest::addColumn<int>("size");
        QTest::newRow("4 bytes of room, short text") << 4L << 9;
        QTest::newRow("no room at all") << 0L << 1;
        QTest::newRow("room for all but the last byte") << 99999L << 100000;
        QTest::newRow("larger than one buffer") << 20000L << 200000;
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(long, room);
        QFETCH(int, size);
        const QString path = dir.filePath("user.txt");
        put(path, "the old content");
        const QByteArray bytes(size, 'n');
        const int r = FullDisk::run(room, [&] {
            QString err;
            const bool ok = FileIo::writeWhole(path, bytes, &err);
            return ok ? 1 : (err.isEmpty() ? 2 : 0);
        });
        QCOMPARE(r, 0); // reported false, with a reason
        QCOMPARE(read(path), QByteArray("the old content"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"user.txt"})); // no leftovers
    }

    void exactlyEnoughRoomWritesWhole()
    {
        const QString path = dir.filePath("fits.txt");
        put(path, "old");
        const int r = FullDisk::run(9, [&] { return FileIo::writeWhole(path, "123456789") ? 0 : 1; });
        QCOMPARE(r, 0);
        QCOMPARE(read(path), QByteArray("123456789"));
    }
};

QTEST_MAIN(TstFileIo)
#include "tst_fileio.moc"
