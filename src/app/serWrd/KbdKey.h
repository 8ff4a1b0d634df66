#pragma once
#include "plat/Clip.h"

class TextField;

namespace serWrd {

// A key of the on-screen keyboards: its face (a letter, a word or a symbol drawn in the
// art), enabled or dimmed, and for letters the raised look under the finger.
class KbdKey : public Clip {
    Q_OBJECT
public:
    KbdKey(const QString& name, const QString& face, qreal w, bool letter, QGraphicsItem* parent = nullptr);
    QString name;
    bool letter;
    TextField* tlfTxt = nullptr;
    Clip* bg = nullptr; // the balloon behind a raised letter
    Clip* faceArt = nullptr;
    bool enabled() const { return on; }
    void setEnabled(bool e);
    // The face's text: what a letter key types.
    QString face() const;
    void raise();
    void lower();
    bool isRaised() const { return up; }
    // The face's size and its place when not raised.
    void setFaceSize(qreal size, qreal y);

private:
    bool on = true;
    bool up = false;
    qreal restY = -50;
};

}
