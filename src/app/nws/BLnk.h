#pragma once
#include "app/Btn.h"

class Pop;
class TextField;

namespace nws {

// The news screen's link button: shows while the news text holds a web address, and opens it
// in the system browser at the end of its press.
class BLnk : public Btn {
    Q_OBJECT
public:
    explicit BLnk(QGraphicsItem* parent = nullptr);
    void init() override;
    // Finds the address in the news text; shows the button with one, hides it without.
    void update(bool withBody = true) override;
    // Listens only while it shows a link.
    void activate() override;
    void show();
    void hide();
    bool haveLink(const QString& text);
    QString address;
    bool showing() const { return shownFlag; }

protected:
    void act() override;

private:
    Pop* pop = nullptr;
    bool shownFlag = false;
};

}
