#pragma once
#include "app/Btn.h"

class TextField;

namespace shw {

// OK or Cancel of the reader's page and word menus: a pill with its label from the reader's
// table, under the menu's own element. Each time it starts listening it takes the label and
// its font in the interface language. It acts when the standard press ends.
class MnuBtn : public Btn {
    Q_OBJECT
public:
    // group: the menu's element in the table ("pgeMnu", "wrdMnu"); key: the label's element.
    MnuBtn(QGraphicsItem* menu, const QString& group, const QString& key);
    void activate() override;
    // Whether it is shown inside its menu, whatever the menu's own visibility.
    bool isShown() const;

    TextField* ttl = nullptr;

private:
    QString group, key;
};

}
