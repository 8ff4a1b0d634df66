#pragma once
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <utility>

namespace nws {

// The news item's text as the news screen shows it. The item comes from the network, so its
// markup is read through an allow-list: paragraphs, line breaks, bold, italic and links; every
// other tag is dropped (the text of script, style and the like with it), no image or other
// resource is loaded, and an attribute other than a link's href means nothing. Web addresses
// in the text (never inside markup or inside a link) become links; a link's target counts
// only when it is an http or https address.
class NwsHtml {
public:
    struct Link {
        int start = 0, end = 0; // [start, end) of the shown text
        QString url;            // empty: shown as a link but opens nothing
    };
    struct Shown {
        QString text; // plain text, "\n" between lines and paragraphs
        QList<Link> links;
        QList<std::pair<int, int>> bold;   // [start, end)
        QList<std::pair<int, int>> italic; // [start, end)
    };

    // The text to show, its links and its bold and italic runs.
    static Shown read(const QString& html);
    // The web addresses of a plain text: [start, end) of each, left to right, none overlapping.
    static QList<std::pair<int, int>> findLinks(const QString& text);
    // Where a link of the text leads: "www" and bare host forms get "http://"; empty when the
    // result is no http or https address with a host.
    static QString target(const QString& address);
    // The ranges strictly between each "(" and the first ")" after it, searching on after it.
    static QList<std::pair<int, int>> parenthesised(const QString& text);
    // The link button's address: from the first "http" (lower case) up to the first space or
    // line feed (or a quote or angle bracket, which end an address written into markup), or the
    // end; empty when there is none or it is no http or https address with a host.
    static QString firstLink(const QString& text);

    static const QRegularExpression& pattern();
};

}
