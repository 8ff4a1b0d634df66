#pragma once
#include "app/Prt.h"

class TextField;

namespace shw {

// A row of the audio-source selector: the title and detail of one audio kind, with a tick in
// its box when that kind is the chosen one. A touch-down chooses the kind and flashes the row;
// it never starts playback.
class BtnKnd : public Prt {
    Q_OBJECT
public:
    BtnKnd(const QString& kind, QGraphicsItem* parent);
    // Texts, fonts and the places of the texts and the tick by the interface language.
    void init() override;
    void activate() override { setTouch(true); }
    void deactivate() override { setTouch(false); }
    void setTicked(bool on);

    const QString kind; // an audio kind of Snd
    TextField* ttl;
    TextField* det;
    Clip* tick;
    Clip* tickBg;

protected:
    // Its texts in the interface language, from sndSel/btn<kind> of the reader's text table.
    virtual void setTexts();
    void setTexts(const QString& ttlElement, const QString& detElement);

private:
    void touched();
};

}
