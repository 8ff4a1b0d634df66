#include "plat/FileIo.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

// A write behind that has not ended when the application goes is not lost: the application's
// end waits for it, and the file is whole. Own main: the application's end is the test.
int main(int argc, char** argv)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("user.txt");
    const QByteArray bytes(32 * 1024 * 1024, 'w');
    {
        QCoreApplication app(argc, argv);
        FileIo::writeBehind(path, bytes);
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.readAll() != bytes) {
        std::fprintf(stderr, "FAIL: the write behind did not end whole before the application's end\n");
        return 1;
    }
    if (FileIo::pending(path) || QDir(dir.path()).entryList(QDir::Files) != QStringList({"user.txt"})) {
        std::fprintf(stderr, "FAIL: still pending, or a temporary file left\n");
        return 1;
    }
    std::printf("PASS: the application's end waits for the writes behind\n");
    return 0;
}
