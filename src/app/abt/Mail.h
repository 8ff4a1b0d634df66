#pragma once
#include <QString>

namespace abt {

// The mail links of the About screen: tell friends (no recipient) and contact. The subject
// and the body are percent-encoded as mailto links require: every character but the
// unreserved ones as UTF-8 bytes, a blank as "%20", a line break as "%0D%0A".
class Mail {
public:
    static QString encode(const QString& text);
    static QString tellFriends(const QString& subject, const QString& body);
    // The address is taken only when it is a plain mail address; otherwise there is none.
    static QString contact(const QString& address, const QString& subject);
    static bool plainAddress(const QString& address);
};

}
