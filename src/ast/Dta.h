#pragma once
#include "plat/Xml.h"
#include <QHash>
#include <QString>
#include <QStringList>

// The process-wide data store: every screen's text table and every Quran data file the app
// has read. A field is empty until loaded; shared tables then stay until the app ends.
class Dta {
public:
    // Screen text tables, by screen id (root element `text`, first child `exist`).
    static QHash<QString, Xml> pge;

    static Xml qrnChp, qrnSsn, qryDta, qrnJoz;
    static QStringList tmpEn, qrnChpTtlVer, qrnChpTtlSsn, qrnSadJoz, qrnSadPge;
    static QStringList qrnFul, qrnSerAry, qrnRutAry;
    static QStringList pkgSizSsn, pkgSizVer, pkgSizEng;
    static QStringList* pkgSiz;
    static QStringList qrnEn, qrnEnRaw, qrnFaRaw, rutRef, qrnWrd, qrnPge, keyVer;
    static QStringList sel1Fa, sel1En;  // fields ("@")
    static QStringList thsChp, thsChpEn; // fields ("@") of one chapter
    static QString chpIntTxt;

    // Presence tests.
    static bool has(const Xml& table);                     // `exist` reads "yes"
    static bool hasZero(const QStringList& lines);         // element 0 is "0"
    static bool hasAny(const QStringList& list);           // has an element 0
    static bool hasChp(const QStringList& fields, unsigned chp); // element 0 is the chapter

    // Reading a data file through the lookup. An update's copy that cannot be read (or, for
    // XML, parsed) gives way to the shipped copy; a file that cannot be read at all gives the
    // empty result and a trace.
    static QString readTxt(const QString& name);
    static QStringList readLines(const QString& name);  // split at "\n"
    static QStringList readFields(const QString& name); // split at "@"
    static Xml readXml(const QString& name);

    // A text of a screen's table in the interface language: path of element names, then the
    // leaf "fa" or "en".
    static QString get(const QString& id, const QStringList& path);
    // A plain value of a screen's table.
    static QString value(const QString& id, const QStringList& path);

    // The five small tables that start-up reads before the first screen.
    static void loadStart();
    // Every field back to its start value: empty, the package sizes at the session list (tests).
    static void reset();
};
