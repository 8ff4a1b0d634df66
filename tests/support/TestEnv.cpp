/*
 * Gives a test its own folders and clean global holders, and makes file contents for it. The
 * constructor creates the folders, points Dirs at them and resets the holders; the destructor
 * drains FileIo before clearing the roots. Storage access first flushes pending writes, so tests
 * and app see the same files in the same order.
 */
#include "TestEnv.h"
#include "LogCapture.h"
#include "app/AppHolders.h"
#include "ast/Ops.h"
#include "plat/Dirs.h"
#include "plat/FileIo.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

TestEnv::TestEnv()
{
    QDir().mkpath(storage());
    QDir().mkpath(data() + QStringLiteral("/dta"));
    QDir().mkpath(documents());
    Dirs::set(storage(), data(), documents());
    resetHolders();
}

TestEnv::~TestEnv()
{
    // Pending work must end while the roots are still set and the temporary folder still exists,
    // since dir is removed after this body.
    FileIo::waitIdle();
    FileIo::flushWrites();
    Dirs::set({}, {}, {});
}

QString TestEnv::storage() const { return dir.path() + QStringLiteral("/storage"); }
QString TestEnv::data() const { return dir.path() + QStringLiteral("/app"); }
QString TestEnv::documents() const { return dir.path() + QStringLiteral("/documents"); }

namespace {
void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}
}

void TestEnv::putData(const QString& name, const QByteArray& bytes) const
{
    write(data() + QStringLiteral("/dta/") + name, bytes);
}

// The storage as the app leaves it once its writes behind have ended.
void TestEnv::putStorage(const QString& path, const QByteArray& bytes) const
{
    FileIo::flushWrites();
    write(storage() + '/' + path, bytes);
}

QByteArray TestEnv::storageFile(const QString& path) const
{
    FileIo::flushWrites();
    QFile f(storage() + '/' + path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TestEnv::storageHas(const QString& path) const
{
    FileIo::flushWrites();
    return QFileInfo::exists(storage() + '/' + path);
}

void TestEnv::resetHolders()
{
    AppHolders::resetAll();
    // The tests run as on Android unless they choose another system.
    Ops::setOp(QStringLiteral("Linux 6.1"));
    LogCapture::clear();
}

QByteArray TestEnv::mediaFixture(const char* name)
{
    QFile f(QStringLiteral(QV_SOURCE_DIR "/tests/fixtures/media/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray TestEnv::mp3Like(int size, char fill)
{
    QByteArray b(size, fill);
    // The length is given because the tag holds zero bytes, at which a plain C string would end.
    const QByteArray tag("ID3\x04\x00\x00\x00\x00\x00\x00", 10);
    // A size below ten cuts the tag: size 4 gives the first four bytes, so the result keeps the
    // length asked for.
    b.replace(0, std::min<qsizetype>(size, tag.size()), tag.left(size));
    return b;
}

QByteArray TestEnv::htmlPage(int size)
{
    QByteArray b = "<!DOCTYPE html><html><head><title>Sign in to the network</title></head><body><p>";
    while (b.size() < size - 18)
        b += "Please sign in. ";
    // The closing tags take 18 bytes. With size 3000 the text is cut at 2982 and the tags bring it
    // to exactly 3000; a small size cuts into the opening markup too.
    b = b.left(size - 18) + "</p></body></html>";
    return b;
}
