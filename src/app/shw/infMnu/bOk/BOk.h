#pragma once
#include "app/Btn.h"

class TextField;

namespace shw {

class InfMnu;

// The info menu's OK: the standard press, then the menu closes.
class BOk : public Btn {
    Q_OBJECT
public:
    explicit BOk(InfMnu* menu);
    // Label and font in the interface language, then listening.
    void activate() override;

    TextField* ttl = nullptr;

protected:
    void act() override;

private:
    InfMnu* mnu;
};

}
