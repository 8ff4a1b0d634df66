#pragma once
#include "app/Prt.h"

class Btn;
class TextInput;

namespace nte {

class BDir;
class BSiz;

// The notepad's footer: back, the size, the alignment and share.
class Ftr : public Prt {
    Q_OBJECT
public:
    explicit Ftr(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;
    // Share: the field's text to the share sheet, or to the clipboard where there is none.
    void share();

    Btn* bBck = nullptr;
    BSiz* bSiz = nullptr;
    BDir* bDir = nullptr;
    Btn* bCpy = nullptr;
    TextInput* field = nullptr;

private:
    QList<Btn*> buttons() const;
};

}
