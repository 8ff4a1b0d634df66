#pragma once
#include "app/Btn.h"

class TextField;

namespace abt {

// A large button of the About menu: its label is the menu text named like the button, and it
// acts at the end of its press.
class BLrg : public Btn {
    Q_OBJECT
public:
    BLrg(const QString& name, QGraphicsItem* parent = nullptr);
    void init() override;
    const QString name;
    TextField* txtLbl = nullptr;

    // Tell friends: the share sheet, or a mail with no recipient where there is none.
    static void tellFriends();
    // Contact: a mail to the contact address, its subject naming the platform.
    static void sendEmail();

protected:
    void act() override;
};

}
