#pragma once
#include "app/Scr.h"
#include "app/kit/Overlays.h"

class Clip;

namespace shw {

class Hdr;
class Bdy;
class Ftr;
class TxtCpy;
class PgeMnu;
class WrdMnu;
class InfMnu;

// The verse reader: one verse at a time, in Arabic, in translation, or both.
class Shw : public Scr {
    Q_OBJECT
public:
    Shw();
    ~Shw() override;

    Hdr* hdr = nullptr;
    Bdy* bdy = nullptr;
    Ftr* ftr = nullptr;
    TxtCpy* txtCpy = nullptr;
    PgeMnu* pgeMnu = nullptr;
    WrdMnu* wrdMnu = nullptr;
    InfMnu* infMnu = nullptr;
    Clip* morph = nullptr; // the transition of the maximise layout
    // What opens over the reader, the back key's order: the info menu at the bottom, then the
    // word menu, the page menu, the share dialog, and the audio-source selector on top.
    kit::Overlays overlays;

    // Refreshes the header and the footer, and the body too unless told not to.
    void update(bool body = true) override;
    void hardBck() override;

    // The address check: a chapter outside 1 to 114 becomes 1, then a verse outside 1 to the
    // chapter's count becomes 1.
    static void checkAddress();
    // The chapter file of the interface language, as the data store holds it.
    static QStringList& chpFile();
    static QString chpFileName(unsigned chp);

protected:
    void opening() override;
    QList<Need> needs() override;
    void setData() override;
    QList<Prt*> parts() override;
    QList<Prt*> activeParts() override;
    void initialised() override;
    void activated() override;
    void closing() override;

private:
    void onSndEvent();
    void onDwnEvent();
    void onShwUpdate();
    void replay();
};

}
