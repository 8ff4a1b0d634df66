#pragma once
#include "app/kit/Ftr.h"

class TextInput;

namespace nte {

class BDir;
class BSiz;

// The notepad's footer: back, the size, the alignment and share.
class Ftr : public kit::Ftr {
    Q_OBJECT
public:
    explicit Ftr(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    // Share: the field's text to the share sheet, or to the clipboard where there is none.
    void share();

    kit::BBck* bBck = nullptr;
    BSiz* bSiz = nullptr;
    BDir* bDir = nullptr;
    Btn* bCpy = nullptr;
    TextInput* field = nullptr;
};

}
