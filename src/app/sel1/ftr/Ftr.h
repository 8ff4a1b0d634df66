#pragma once
#include "app/Btn.h"
#include "app/kit/Ftr.h"

class Pop;
class TextField;

namespace sel1 {

// A footer button that shows and hides with the standard animations.
class BPop : public Btn {
    Q_OBJECT
public:
    explicit BPop(QGraphicsItem* parent = nullptr);
    void show();
    void hide();
    void hideNow();
    Pop* pop = nullptr;
};

// Select: on to the verse pad for the marked chapter.
class BSel : public BPop {
    Q_OBJECT
public:
    explicit BSel(QGraphicsItem* parent = nullptr);

protected:
    void act() override;
};

// A button with its label drawn on a look for each language.
class BTxt : public BPop {
    Q_OBJECT
public:
    BTxt(const QString& fa, const QString& en, QGraphicsItem* parent = nullptr);
    void init() override;
    TextField* label(const QString& lng) const;

protected:
    // The look's name for the interface language.
    virtual QString look() const;

private:
    TextField* fa = nullptr;
    TextField* en = nullptr;
};

// Juz: the juz pad, with the summary commentary as the audio kind.
class BJoz : public BTxt {
    Q_OBJECT
public:
    explicit BJoz(QGraphicsItem* parent = nullptr);

protected:
    void act() override;
};

// Page: the page pad, with the summary commentary as the audio kind.
class BPge : public BTxt {
    Q_OBJECT
public:
    explicit BPge(QGraphicsItem* parent = nullptr);

protected:
    QString look() const override;
    void act() override;
};

// The key verse: the reader at a verse drawn from the key-verse list. One press draws once.
class BKey : public BTxt {
    Q_OBJECT
public:
    explicit BKey(QGraphicsItem* parent = nullptr);
    // The verse a press opens: an entry of the key-verse list drawn at random among those that
    // name a verse of the text (1:1 when none does).
    static QPair<unsigned, unsigned> draw();

protected:
    void act() override;
};

// Back (home, whatever the history held), the juz and page pads, the key verse, and Select in
// the key verse's place once a chapter is marked.
class Ftr : public kit::Ftr {
    Q_OBJECT
public:
    explicit Ftr(QGraphicsItem* parent = nullptr);

    kit::BBck* bBck = nullptr;
    BSel* bSel = nullptr;
    BJoz* bJoz = nullptr;
    BPge* bPge = nullptr;
    BKey* bKey = nullptr;
};

}
