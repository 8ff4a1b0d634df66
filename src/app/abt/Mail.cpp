/*
 * Assembles mailto links, with encode applied to each subject and body so that their own "&" or
 * "?" cannot split the link.
 */
#include "app/abt/Mail.h"
#include <QRegularExpression>
#include <QUrl>

namespace abt {

QString Mail::encode(const QString& text)
{
    QString t = text;
    // Pairs shrink to one "\n" first; otherwise the steps below would turn each into two breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace('\r', '\n');
    t.replace('\n', QStringLiteral("\r\n"));
    return QString::fromLatin1(QUrl::toPercentEncoding(t));
}

QString Mail::tellFriends(const QString& subject, const QString& body)
{
    return QStringLiteral("mailto:?subject=") + encode(subject) + QStringLiteral("&body=") + encode(body);
}

bool Mail::plainAddress(const QString& address)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9._%+\\-]+@[A-Za-z0-9.\\-]+\\.[A-Za-z]{2,}$"));
    return re.match(address).hasMatch();
}

QString Mail::contact(const QString& address, const QString& subject)
{
    const QString a = address.trimmed();
    // A refused address gives "mailto:?subject=...", a mail without recipient.
    return QStringLiteral("mailto:") + (plainAddress(a) ? a : QString()) + QStringLiteral("?subject=") + encode(subject);
}

}
