#pragma once
#include "Btn.h"
#include "Prt.h"

namespace shw {

// The player panel's parts, as the reader switches their looks.
class Sld : public Clip {
    Q_OBJECT
public:
    explicit Sld(QGraphicsItem* parent = nullptr) : Clip(parent) {}
    void show() {}
    void hide() {}
};
class Bar : public Clip {
    Q_OBJECT
public:
    explicit Bar(QGraphicsItem* parent = nullptr) : Clip(parent), sld(new Sld(this)) {}
    Sld* sld;
};
class PlyPus : public Btn {
    Q_OBJECT
public:
    explicit PlyPus(QGraphicsItem* parent = nullptr) : Btn(parent) {}
    void show() {}
    void hide() {}
    void setIcon(const QString& icon) { Q_UNUSED(icon); }
};
class Brd : public Prt {
    Q_OBJECT
public:
    explicit Brd(QGraphicsItem* parent = nullptr) : Prt(parent), bar(new Bar(this)), plyPus(new PlyPus(this)) {}
    void show() {}
    void hide() {}
    Bar* bar;
    PlyPus* plyPus;
};
class BrdCvr : public Clip {
    Q_OBJECT
public:
    explicit BrdCvr(QGraphicsItem* parent = nullptr) : Clip(parent) {}
    void show() {}
    void hide() {}
    void setText(const QString& t) { Q_UNUSED(t); }
};
class TopCvr : public Clip {
    Q_OBJECT
public:
    explicit TopCvr(QGraphicsItem* parent = nullptr) : Clip(parent) {}
    void show() {}
    void hide() {}
};
class BtnBck : public Btn {
    Q_OBJECT
public:
    explicit BtnBck(QGraphicsItem* parent = nullptr) : Btn(parent) {}
};

// The player panel of the reader's body.
class Player : public Prt {
    Q_OBJECT
public:
    explicit Player(QGraphicsItem* parent = nullptr)
        : Prt(parent), brd(new Brd(this)), brdCvr(new BrdCvr(this)), topCvr(new TopCvr(this)), btnBck(new BtnBck(this))
    {
    }
    Brd* brd;
    BrdCvr* brdCvr;
    TopCvr* topCvr;
    BtnBck* btnBck;
};

}
