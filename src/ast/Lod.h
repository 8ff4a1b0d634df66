#pragma once
#include "plat/Xml.h"
#include <QString>

// The one-file loader: reads one data file and announces on the bus ("lod_Event",
// "lod_Complete") when it is in txtData or xmlData.
class Lod {
public:
    static inline const QString LOD_COMPLETE = QStringLiteral("lod_Complete");
    static QString txtData;
    static Xml xmlData;
    // Every field back to its start value (tests).
    static void reset();
    // A name ending in "txt" loads as text, any other as XML. Completes after the call returns.
    static void load(const QString& name);
};
