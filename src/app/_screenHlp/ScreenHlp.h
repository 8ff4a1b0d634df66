#pragma once
#include "plat/Clip.h"
#include <QString>

class Btn;

// The first-use tip: made new for each showing over the screen whose moment it explains; it
// stays until its OK button is pressed, which records the tip as seen.
class ScreenHlp : public Clip {
    Q_OBJECT
public:
    static inline const QString SEL_HLP = QStringLiteral("selHlp");
    static inline const QString SHW_DblTap_Ar = QStringLiteral("shwDblAr_63");
    static inline const QString SHW_DblTap_Tr = QStringLiteral("shwDblTr_63");
    static inline const QString SAV_OPEN = QStringLiteral("savOpn");
    static const QStringList& labels();

    ScreenHlp();
    void show(QGraphicsItem* screen, const QString& label);
    Btn* bOk() const { return ok; }
    QString label() const { return lbl; }
    // The tip's text as shown: title, an empty line, then the body lines.
    QString text(const QString& label, const QString& lng) const;

private:
    void pressed();
    void build(const QString& label, const QString& lng);
    Btn* ok = nullptr;
    QString lbl;
    bool done = false;
};
