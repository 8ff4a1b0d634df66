#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

// The app's fonts. Every text draws with fonts that ship inside the app; each family name the
// app uses stands for one embedded face:
//   "B Titr"                              Titr (a bold face)
//   "B Zar", "B Nazanin", "A Zar"         Nazli, regular and bold
//   "Naskh"                               Amiri, regular and bold
//   "Franklin Gothic Medium"              Noto Sans, regular and bold
//   "Times New Roman"                     Liberation Serif, regular and bold
// A font lists the chosen family's face first and every other embedded family after it, so
// that glyphs the first one lacks (an Arabic word in an English text) come from another
// embedded face.
class Fonts {
public:
    static inline const QString TITR = QStringLiteral("B Titr");
    static inline const QString FRANKLIN = QStringLiteral("Franklin Gothic Medium");
    static inline const QString ZAR = QStringLiteral("B Zar");
    static inline const QString NASKH = QStringLiteral("Naskh");
    static inline const QString TIMES = QStringLiteral("Times New Roman");
    // Two more families of texts set in the layout.
    static inline const QString NAZANIN = QStringLiteral("B Nazanin");
    static inline const QString AZAR = QStringLiteral("A Zar");

    // Makes the embedded faces ready: each is registered with the font database when a text
    // first draws with it, and every face half a second after this first call. False while
    // there is no application object yet.
    static bool load();
    // Registers every embedded face now; false when a file could not be registered.
    static bool loadAll();
    // How many face files are registered so far: a text laid out before a face came may lay
    // out otherwise after.
    static int registered();

    // The embedded family that draws a family name. An embedded family's own name stands for
    // itself; a name the app does not know draws with the English face.
    static QString embeddedFamily(const QString& family);
    // The family list of a font for the name: its embedded family first, then the others.
    static QStringList families(const QString& family);
    // A font for drawing outside a text field, in design units: the pixel size is rounded to a
    // whole number, at least 1.
    static QFont font(const QString& family, qreal pixelSize, bool bold = false);
};
