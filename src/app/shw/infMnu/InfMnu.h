#pragma once
#include "app/kit/Overlay.h"
#include "app/shw/infMnu/bOk/BOk.h"
#include "ast/Qrn.h"
#include <QAbstractAnimation>
#include <QPointer>

class TextField;

namespace shw {

// The info menu: where the verse on screen stands in the whole Quran. Four rows (verse of
// the chapter, chapter, juz, page), each a value "(n/total)" and a bar grown to that
// fraction. One look per interface language, chosen once at init; the rows read right to
// left in Persian and left to right in English.
class InfMnu : public kit::Overlay {
    Q_OBJECT
public:
    explicit InfMnu(QGraphicsItem* parent = nullptr);

    // Goes to the look of the interface language and makes OK a button.
    void init() override;
    // Fills the four rows and starts the bars again from nothing.
    void update(bool withBody = true) override;
    void activate() override;
    void deactivate() override;
    // The back key presses OK.
    void back() override;

    // The texts drawn into a look ("fa" or "en").
    struct Look {
        TextField* ttl = nullptr;
        TextField* lblVer = nullptr;
        TextField* lblChp = nullptr;
        TextField* lblJoz = nullptr;
        TextField* lblPge = nullptr;
    };
    const Look& look(const QString& lng) const;

    TextField* tlfVer = nullptr;
    TextField* tlfChp = nullptr;
    TextField* tlfJoz = nullptr;
    TextField* tlfPge = nullptr;
    Clip* barVer = nullptr;
    Clip* barChp = nullptr;
    Clip* barJoz = nullptr;
    Clip* barPge = nullptr;
    BOk* bOk = nullptr;

    // A row's value text: "(" n "/" total ")".
    static QString value(unsigned n, unsigned total);
    // The bars' sequence while it runs.
    QAbstractAnimation* bars() const { return barRun; }

    static constexpr unsigned CHAPTERS = Qrn::CHAPTERS;
    static constexpr unsigned JUZ = 30;
    static constexpr unsigned PAGES = 604;

protected:
    // The rows filled; the first opening ever also leaves the marker that ends the title's
    // pulse.
    void opening() override;

private:
    Look buildLook(const QString& lng);
    Look fa, en;
    QPointer<QAbstractAnimation> barRun;
};

}
