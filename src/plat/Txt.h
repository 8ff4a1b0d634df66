#pragma once
#include <QByteArray>
#include <QString>

// Text decoding shared by every reader of files and downloads.
class Txt {
public:
    // UTF-8 to text, with a leading byte-order mark dropped.
    static QString utf8(const QByteArray& bytes);
};
