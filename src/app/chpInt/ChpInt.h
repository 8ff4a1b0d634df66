#pragma once
#include "app/Scr.h"

namespace kit {
class Hdr;
}

namespace chpInt {

class Bdy;
class Ftr;

// The chapter introduction: the introduction of the selected chapter in the interface
// language, read from "chp/<lng><chapter>.txt" at every opening, under a title naming the
// chapter, with Back to the reader and Share. The reader opens it from the marker in verse 1.
class ChpInt : public Scr {
    Q_OBJECT
public:
    ChpInt();
    void hardBck() override;
    static ChpInt* current();

    // The introduction file of the interface language and the chapter, under the data folder.
    static QString fileName(const QString& lng, unsigned chp);
    // The introduction as text, from the update's copy or else the shipped one; false (and an
    // empty text) when neither can be read as UTF-8.
    static bool readIntro(const QString& name, QString* text);
    // The title for the chapter in the interface language.
    static QString title(unsigned chp);

    // The title, "\r\n\n" and the body: what Share hands on.
    QString shareText() const;
    // Shares the introduction, or copies it with a notice where there is no share service.
    void share();

    kit::Hdr* hdr = nullptr;
    Bdy* bdy = nullptr;
    Ftr* ftr = nullptr;

protected:
    void opening() override;
    QList<Need> needs() override;
    void setData() override;
    QList<Prt*> parts() override;
    void activated() override;

private:
    bool loaded = false;
};

}
