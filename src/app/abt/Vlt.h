#pragma once
#include "app/abt/Panel.h"

class TextField;

namespace abt {

class BLnk;

// The product panel: the app's name and version and its credits, in the face of the
// interface language, with links to the app's pages and sites and the introduction video.
class Vlt : public Panel {
    Q_OBJECT
public:
    explicit Vlt(QGraphicsItem* parent = nullptr);
    void show();
    void hide();

    Clip* faceFa = nullptr;
    Clip* faceEn = nullptr;
    TextField *txtTtl1 = nullptr, *txtDet1 = nullptr, *txtTtl2 = nullptr, *txtDet2 = nullptr, *txtDet4 = nullptr;
    TextField* txtCrd = nullptr; // the credits of the Persian face
    QList<TextField*> enFixed;
    TextField* tlfTra = nullptr;
    BLnk *bFb = nullptr, *bTel = nullptr, *bWp = nullptr, *bWpZb = nullptr, *bYt = nullptr, *bVid = nullptr;
    QList<BLnk*> links() const { return {bFb, bTel, bWp, bWpZb, bYt, bVid}; }
};

}
