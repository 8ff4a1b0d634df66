/*
 * Defines the shared tables and the readers that fetch data files. Each reader gets its bytes from
 * readData, which tries the lookup's path and then the shipped copy, and decodes them as text,
 * lines, fields or XML. The readers return their result without storing it; loadStart is what
 * fills the start-up tables here.
 */
#include "ast/Dta.h"
#include "ast/Fil.h"
#include "ast/Stn.h"
#include "plat/Log.h"
#include "plat/Txt.h"
#include <QFile>

QHash<QString, Xml> Dta::pge;
Xml Dta::qrnChp, Dta::qrnSsn, Dta::qryDta, Dta::qrnJoz;
QStringList Dta::tmpEn, Dta::qrnChpTtlVer, Dta::qrnChpTtlSsn, Dta::qrnSadJoz, Dta::qrnSadPge;
QStringList Dta::qrnFul, Dta::qrnSerAry, Dta::qrnRutAry;
QStringList Dta::pkgSizSsn, Dta::pkgSizVer, Dta::pkgSizEng;
QStringList* Dta::pkgSiz = &Dta::pkgSizSsn;
QStringList Dta::qrnEn, Dta::qrnEnRaw, Dta::qrnFaRaw, Dta::rutRef, Dta::qrnWrd, Dta::qrnPge, Dta::keyVer;
QStringList Dta::sel1Fa, Dta::sel1En;
QStringList Dta::thsChp, Dta::thsChpEn;
QString Dta::chpIntTxt;

void Dta::reset()
{
    pge.clear();
    qrnChp = qrnSsn = qryDta = qrnJoz = Xml();
    for (QStringList* l : {&tmpEn, &qrnChpTtlVer, &qrnChpTtlSsn, &qrnSadJoz, &qrnSadPge, &qrnFul, &qrnSerAry,
                           &qrnRutAry, &pkgSizSsn, &pkgSizVer, &pkgSizEng, &qrnEn, &qrnEnRaw, &qrnFaRaw, &rutRef,
                           &qrnWrd, &qrnPge, &keyVer, &sel1Fa, &sel1En, &thsChp, &thsChpEn})
        l->clear();
    // Clearing the lists does not move this pointer, so it is set back by itself.
    pkgSiz = &pkgSizSsn;
    chpIntTxt.clear();
}

bool Dta::has(const Xml& table) { return table.child(QStringLiteral("exist")).text() == QLatin1String("yes"); }
bool Dta::hasZero(const QStringList& lines) { return !lines.isEmpty() && lines.first() == QLatin1String("0"); }
bool Dta::hasAny(const QStringList& list) { return !list.isEmpty(); }
// Compares text, not numbers: a first field "2" matches chapter 2, while "02" does not.
bool Dta::hasChp(const QStringList& fields, unsigned chp)
{
    return !fields.isEmpty() && fields.first() == QString::number(chp);
}

namespace {
// True means that the file opened, so an empty file counts as read and brings no fallback.
bool readFile(const QString& path, QByteArray* out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *out = f.readAll();
    return true;
}

// The bytes of a data file: the lookup's choice first, the shipped copy when that fails.
bool readData(const QString& name, QByteArray* out, QString* from)
{
    const QString first = Fil::dta(name);
    if (readFile(first, out)) {
        *from = first;
        return true;
    }
    const QString ship = Fil::shipped(name);
    // A second try makes sense only for a different path. `from` tells the caller which copy it
    // got.
    if (ship != first && readFile(ship, out)) {
        *from = ship;
        return true;
    }
    qCWarning(lcData).noquote() << QStringLiteral("Read ERR! data file ") + name;
    return false;
}
}

QString Dta::readTxt(const QString& name)
{
    QByteArray b;
    QString from;
    if (!readData(name, &b, &from))
        return {};
    return Txt::utf8(b);
}

QStringList Dta::readLines(const QString& name)
{
    QByteArray b;
    QString from;
    if (!readData(name, &b, &from))
        return {};
    // Text that ends in a newline gives an empty last element, so line counts can be one higher
    // than expected.
    return Txt::utf8(b).split('\n');
}

QStringList Dta::readFields(const QString& name)
{
    QByteArray b;
    QString from;
    if (!readData(name, &b, &from))
        return {};
    return Txt::utf8(b).split('@');
}

Xml Dta::readXml(const QString& name)
{
    QByteArray b;
    QString from;
    if (!readData(name, &b, &from))
        return {};
    QString err;
    Xml x = Xml::parse(b, &err);
    if (x.isNull()) {
        qCWarning(lcData).noquote() << QStringLiteral("Read ERR! ") + name + QStringLiteral(": ") + err;
        const QString ship = Fil::shipped(name);
        // This covers a copy that was read but did not parse. If the shipped copy was the one
        // read, parsing it again would change nothing; if it cannot be opened, the null result
        // stands.
        if (from != ship && readFile(ship, &b))
            x = Xml::parse(b);
    }
    return x;
}

QString Dta::get(const QString& id, const QStringList& path)
{
    // QHash::value gives a default table for an unknown id and, unlike operator[], adds no entry
    // to `pge`.
    return pge.value(id).at(path).child(Stn::lng).text();
}

QString Dta::value(const QString& id, const QStringList& path)
{
    return pge.value(id).at(path).text();
}

// Each table loads independently: a file that cannot be read leaves its own list empty and the
// others still load.
void Dta::loadStart()
{
    tmpEn = readLines(QStringLiteral("tmpEn.txt"));
    qrnChpTtlVer = readLines(QStringLiteral("qrnChpTtlVer.txt"));
    qrnChpTtlSsn = readLines(QStringLiteral("qrnChpTtlSsn.txt"));
    qrnSadJoz = readLines(QStringLiteral("qrnSadJoz.txt"));
    qrnSadPge = readLines(QStringLiteral("qrnSadPge.txt"));
}
