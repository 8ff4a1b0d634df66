/*
 * Decodes UTF-8 bytes to text without the byte-order mark that may lead them.
 */
#include "plat/Txt.h"

QString Txt::utf8(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    QString s = QString::fromUtf8(bytes);
    if (s.startsWith(QChar(0xFEFF)))
        s.remove(0, 1);
    return s;
}
