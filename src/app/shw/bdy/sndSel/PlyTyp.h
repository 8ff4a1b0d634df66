#pragma once
#include "app/Prt.h"

class TextField;

namespace shw {

// The selector's availability label for the chosen kind (Stn::shwTyp) at the reader's verse:
// "(Offline Play)" when the verse's file of that kind is in the audio store, whatever its
// size; otherwise "(Online Play)" for the recitation and "(Download and Play)" for the rest.
// It does not follow the connectivity probe, nor the verse while the selector stays open.
class PlyTyp : public Prt {
    Q_OBJECT
public:
    explicit PlyTyp(QGraphicsItem* parent = nullptr);
    // The text, then its font.
    void init() override;
    // The text again.
    void update(bool withBody = true) override;

    // The element of sndSel/plyTyp that the label shows for the chosen kind and the reader's
    // verse: "offline", "qry" or "online".
    static QString element();

    TextField* txt;
};

}
