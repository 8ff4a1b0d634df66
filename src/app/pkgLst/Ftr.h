#pragma once
#include "app/kit/Ftr.h"

namespace kit {
class PopBtn;
}

namespace pkgLst {

// The saved-package list's footer: Back, Add (the download panel), Delete of the selected
// package, and the warning that stands in Add's place while an old session package is
// selected. Next and Previous are the list's own, placed here.
class Ftr : public kit::Ftr {
    Q_OBJECT
public:
    explicit Ftr(QGraphicsItem* parent = nullptr);
    void init() override;
    // Delete, Add and the warning by the selection.
    void update(bool withBody = true) override;

    kit::BBck* bBck = nullptr;
    kit::PopBtn* bAdd = nullptr;
    kit::PopBtn* bDel = nullptr;
    kit::PopBtn* bWrn = nullptr;
};

}
