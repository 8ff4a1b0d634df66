#pragma once
#include "app/Prt.h"
#include <QList>

class TextField;

namespace kit {

// A board of the key-word and root screens: a caption and a value side by side on a
// background. In Persian the caption lies in lbl and the value in tlfText; in English they
// change places and the background turns over, so the board mirrors. Both fade in at init.
// It takes no touches.
class Board : public Prt {
    Q_OBJECT
public:
    explicit Board(QGraphicsItem* parent = nullptr);
    void set(const QString& caption, const QString& value);
    // The texts in the look of the interface language, each as large as it fits its half.
    void init() override;
    // The boards of one screen, once initialised: their captions at one size and their values
    // at one size, each the largest at which every one fits.
    static void fitTogether(const QList<Board*>& boards);

    Clip* brdBg = nullptr;
    TextField* lbl = nullptr;
    TextField* tlfText = nullptr;

private:
    QString cap, val;
};

}
