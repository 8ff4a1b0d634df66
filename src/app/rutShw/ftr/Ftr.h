#pragma once
#include "app/Btn.h"
#include "app/Prt.h"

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

class Ftr : public Prt {
    Q_OBJECT
public:
    explicit Ftr(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;

    Btn* bBck = nullptr;
    Btn* bHme = nullptr;
    Btn* bSel = nullptr;
    BWrd* bWrd = nullptr;

private:
    QList<Btn*> all() const { return {bBck, bHme, bSel, bWrd}; }
};

}
