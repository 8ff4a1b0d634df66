#pragma once
#include <QString>

class QWidget;

// The note: its text, and the note editor's field, alignment and size, kept between screens.
class StgTxt {
public:
    static inline const QString Dir_Left = QStringLiteral("left");
    static inline const QString Dir_Right = QStringLiteral("right");
    static inline const QString Dir_Center = QStringLiteral("center");

    static QString txt;
    static QWidget* txtFld;
    static QString txtDir;
    static unsigned defSiz;
    static QString fntSiz;
    static unsigned fntSizDgt;
    // Every field back to its start value (tests).
    static void reset();
};
