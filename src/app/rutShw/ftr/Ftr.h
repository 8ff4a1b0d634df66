#pragma once
#include "app/Btn.h"
#include "app/kit/Ftr.h"

class Pop;
class TextField;

namespace rutShw {

// The key-word button: shown in Persian when the root is a key word's root, which it then
// marks for the key-word screen.
class BWrd : public Btn {
    Q_OBJECT
public:
    explicit BWrd(QGraphicsItem* parent = nullptr);
    void init() override;
    bool offered() const { return shown; }
    TextField* lbl = nullptr;
    Pop* pop = nullptr;

protected:
    void act() override;
    bool mayAct() const override;

private:
    bool shown = false;
};

class Ftr : public kit::Ftr {
    Q_OBJECT
public:
    explicit Ftr(QGraphicsItem* parent = nullptr);

    Btn* bBck = nullptr;
    Btn* bHme = nullptr;
    Btn* bSel = nullptr;
    BWrd* bWrd = nullptr;
};

}
