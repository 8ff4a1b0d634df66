#pragma once
#include "app/Btn.h"

class TextField;

namespace shw {

// A labelled pill of the reader's menus and dialogs (OK, Cancel, Share): its label from the
// reader's table, under the menu's own element. Each time it starts listening it takes the
// label and its font in the interface language. It acts when the standard press ends.
class MnuBtn : public Btn {
    Q_OBJECT
public:
    // group: the menu's element in the table ("pgeMnu", "wrdMnu", "txtCpy"); key: the label's
    // element; art: the pill; width: the label's, centred on the pill.
    MnuBtn(QGraphicsItem* menu, const QString& group, const QString& key,
           const QString& art = QStringLiteral("shw_pgeMnuBtn"), qreal width = 190);
    // The label, then listening.
    void activate() override;
    // Whether it is shown inside its menu, whatever the menu's own visibility.
    bool isShown() const;

    TextField* ttl = nullptr;

protected:
    // The label's text and font in the interface language.
    void setLabel();

private:
    QString group, key;
    qreal left; // the label's left edge
};

}
