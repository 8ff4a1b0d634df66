#include "plat/FileIo.h"
#include "FullDisk.h"
#include <QDirIterator>
#include <QtTest>

// Whole-file writes on a disk that fills up: the old file stays as it was and the write says so.
// Writes behind: seen at once by pending(), written whole in the order given, and on a full
// disk the old file stays.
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
    // First of the writes behind: the child process that runs it starts their thread itself.
    void writeBehindOnAFullDiskKeepsTheOldFile()
    {
        QTemporaryDir own;
        const QString path = own.filePath("behind-full.txt");
        put(path, "the old content");
        const int r = FullDisk::run(1000, [&] {
            FileIo::writeBehind(path, QByteArray(200000, 'n'));
            // Until the write has ended, reads see the new bytes; on a full disk it may end
            // (and fail) before this look, which is not a fault.
            const auto now = FileIo::pending(path);
            const bool seen = !now || *now == QByteArray(200000, 'n');
            FileIo::flushWrites();
            return seen && !FileIo::pending(path) ? 0 : 1;
        });
        QCOMPARE(r, 0);
        QCOMPARE(read(path), QByteArray("the old content"));
        QCOMPARE(QDir(own.path()).entryList(QDir::Files), QStringList({"behind-full.txt"}));
    }

    void writeBehindIsSeenAtOnceAndWrittenInOrder()
    {
        QTemporaryDir own;
        const QString a = own.filePath("behind-a.txt"), b = own.filePath("behind-b.txt");
        put(a, "old a");
        // Large enough that the first is still being written while the others come.
        const QByteArray big(4 * 1024 * 1024, 'x');
        FileIo::writeBehind(a, big);
        FileIo::writeBehind(b, "b1");
        FileIo::writeBehind(a, "a2");
        FileIo::writeBehind(a, "a3");
        QCOMPARE(FileIo::pending(a), std::optional<QByteArray>("a3"));
        QCOMPARE(FileIo::pending(b), std::optional<QByteArray>("b1"));
        // Whatever the moment, the file holds one of the versions whole.
        const QByteArray now = read(a);
        QVERIFY(now == "old a" || now == big || now == "a3");
        FileIo::flushWrites();
        QCOMPARE(read(a), QByteArray("a3"));
        QCOMPARE(read(b), QByteArray("b1"));
        QVERIFY(!FileIo::pending(a));
        QVERIFY(!FileIo::pending(b));
        QCOMPARE(QDir(own.path()).entryList(QDir::Files), QStringList({"behind-a.txt", "behind-b.txt"}));
    }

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

    // A write into a store never leaves it by a link: a folder on the way, the file itself,
    // or a name that climbs out. The store's root may be a link: its real folder is the store.
    void writesStayInsideTheStore_data()
    {
        QTest::addColumn<QString>("link");   // a link in the store (relative to it) ...
        QTest::addColumn<QString>("to");     // ... and where it leads: "out/..." or "in/..."
        QTest::addColumn<QString>("file");   // the file written, relative to the store
        QTest::addColumn<QString>("lands");  // where it lands, "" when refused
        QTest::newRow("no link") << "" << "" << "a/b/x.mp3" << "in/a/b/x.mp3";
        QTest::newRow("folder linked out") << "a" << "out" << "a/x.mp3" << "";
        QTest::newRow("deeper folder linked out") << "a/b" << "out" << "a/b/c/x.mp3" << "";
        QTest::newRow("folder linked inside") << "a" << "in/c" << "a/x.mp3" << "in/c/x.mp3";
        QTest::newRow("link to nothing") << "a" << "out/none" << "a/x.mp3" << "";
        QTest::newRow("the file a link") << "a/x.mp3" << "out/mine.mp3" << "a/x.mp3" << "";
        QTest::newRow("a name that climbs out") << "" << "" << "../x.mp3" << "";
        QTest::newRow("the store a link") << "." << "out/store" << "a/x.mp3" << "out/store/a/x.mp3";
    }
    void writesStayInsideTheStore()
    {
        QFETCH(QString, link);
        QFETCH(QString, to);
        QFETCH(QString, file);
        QFETCH(QString, lands);
        QTemporaryDir t;
        const QString out = t.filePath("out"), in = t.filePath("in");
        QVERIFY(QDir().mkpath(out + "/store"));
        put(out + "/mine.mp3", "mine");
        QVERIFY(QDir().mkpath(in + "/c"));
        const QString real = t.filePath(to);
        if (link == ".") {
            QVERIFY(QDir(in).removeRecursively());
            QVERIFY(QFile::link(real, in));
        } else if (!link.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(in + '/' + link).absolutePath()));
            QVERIFY(QFile::link(real, in + '/' + link));
        }
        const auto outside = [&] {
            QStringList l;
            QDirIterator it(out, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                l << it.next().mid(out.size() + 1);
            l.sort();
            return l;
        };
        const QStringList before = outside();
        QString err;
        const bool ok = FileIo::writeWholeInside(in + '/', in + '/' + file, "verse", &err);
        QCOMPARE(ok, !lands.isEmpty());
        if (ok) {
            QCOMPARE(read(t.filePath(lands)), QByteArray("verse"));
        } else {
            QVERIFY(!err.isEmpty());
            QCOMPARE(outside(), before);
            QCOMPARE(read(out + "/mine.mp3"), QByteArray("mine"));
            QVERIFY(!QFileInfo::exists(t.filePath("x.mp3")));
        }
    }
};

QTEST_MAIN(TstFileIo)
#include "tst_fileio.moc"
