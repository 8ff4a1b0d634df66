#pragma once
#include "app/kit/Item.h"
#include <QStringList>

namespace shw {
class PgeMnu;
}

namespace shw::pgemnu {

class Selector;

// An item of the page menu: an icon and a label side by side, the icon right of the label in
// Persian and left of it in English. Its id is its instance name. A touch-down plays the
// standard press; when the press ends the selector marks it.
class Itm : public kit::Item {
    Q_OBJECT
public:
    // looks: the ids whose icon and label the item can show, its own id first.
    Itm(Selector* selector, const QString& id, const QStringList& looks = {});
    // Button, the icon and label of its look, and their places for the interface language.
    void init() override;
    // The look again, then listening.
    void activate() override;
    // The id whose icon and label the item shows now.
    virtual QString lookId() const { return id; }
    void showLook();

    Clip* icnMc = nullptr; // one frame per look, labelled with its id
    Clip* lblMc = nullptr; // an empty first frame, then one per look and language: id + "fa" / "en"

    // The label texts and the English sizes of the looks.
    struct Label {
        QString id, fa, en;
        unsigned enSize;
    };
    static const QList<Label>& labels();

protected:
    // The menu this item belongs to, when it is the current screen's.
    PgeMnu* menu() const;
};

}
