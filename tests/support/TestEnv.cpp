#include "TestEnv.h"
#include "ast/Bck.h"
#include "plat/Dirs.h"
#include "ast/Dta.h"
#include "ast/Ext.h"
#include "ast/Fav.h"
#include "plat/FileIo.h"
#include "ast/FstRun.h"
#include "ast/Hlp.h"
#include "ast/Int.h"
#include "ast/Liv.h"
#include "ast/Nws.h"
#include "ast/Ops.h"
#include "ast/Pth.h"
#include "ast/PgeMnu.h"
#include "ast/Pkg.h"
#include "ast/Ser.h"
#include "ast/WrdMnu.h"
#include "app/_maskInv/MaskInv.h"
#include "ast/Ref.h"
#include "ast/Sel.h"
#include "ast/Shr.h"
#include "ast/Snd.h"
#include "ast/StgTxt.h"
#include "ast/Stn.h"
#include "LogCapture.h"
#include "ast/Upd.h"
#include "ast/Url.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    FileIo::waitIdle();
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

void TestEnv::putStorage(const QString& path, const QByteArray& bytes) const { write(storage() + '/' + path, bytes); }

QByteArray TestEnv::storageFile(const QString& path) const
{
    QFile f(storage() + '/' + path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TestEnv::storageHas(const QString& path) const { return QFileInfo::exists(storage() + '/' + path); }

void TestEnv::resetHolders()
{
    Stn::reset();
    Sel::reset();
    Dta::clear();
    Fav::lst.clear();
    Fav::pge = Fav::sel = Fav::chpNum = Fav::verNum = Fav::filIdx = 0;
    Hlp::txt.clear();
    Hlp::thsPge.clear();
    StgTxt::txt.clear();
    StgTxt::defSiz = 34;
    StgTxt::fntSizDgt = 34;
    FstRun::shwTtl = false;
    Bck::lst.clear();
    Bck::lstRem.clear();
    Ext::lstChp = Ext::lstVer = 0;
    Upd::reset();
    Nws::rawNwsAry.clear();
    Nws::shouldShow = false;
    Nws::opsInvalid = false;
    Liv::noteFa.clear();
    Liv::noteEn.clear();
    Liv::tried = false;
    Int::connected = false;
    Url::server1Failed = false;
    Snd::ntvPly = false;
    Snd::speed = 1;
    Shr::isSupported = false;
    Ref::chp = Ref::ver = 0;
    Ops::setOp(QStringLiteral("Linux 6.1"));
    Pth::app = nullptr;
    Pkg::autoPressPlus = false;
    ::PgeMnu::sel.clear();
    ::WrdMnu::sel.clear();
    Ser::wrdNum = 0;
    Ser::wrdMnuTtl.clear();
    Ser::wrdMnuWrd.clear();
    Ser::wrdMnuRut.clear();
    Ser::typTxtAr.clear();
    Ser::typTxtFa.clear();
    Ser::typTxtEn.clear();
    Ser::typTxtRt.clear();
    Ser::resetInt();
    MaskInv::isOn = false;
    Snd::playSession = false;
    Snd::isPause = true;
    Snd::chp = Snd::ver = 0;
    LogCapture::clear();
}
