#pragma once
#include "plat/TextField.h"
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace hlp {

// A help page as read from its source (the format is described in pages/README.md): its
// paragraphs in page order, each a plain text with formats over ranges, and the picture gaps,
// picture bands and links found in it. Reading never fails: whatever cannot be read is kept
// as plain text and named in errors.
class Page {
public:
    // The named styles of a page.
    enum class Kind { Title, Head, Body, Accent };
    struct Style {
        QString family;
        qreal size = 0;
        QColor colour;
        qreal shift = 0;      // positive raises
        qreal lineHeight = 0; // percent of the font size
    };
    // A format over [start, end) of a paragraph's text; later ones lie above earlier ones.
    struct Span {
        int start = 0;
        int end = 0;
        TextField::Format format;
        bool underline = false;
    };
    struct Para {
        Kind kind = Kind::Body;
        QString text;
        QList<Span> spans;
        int line = 0; // in the source, from 1
    };
    // A run of no-break spaces in a paragraph with a picture over it.
    struct Gap {
        int para = 0;
        int start = 0;
        int end = 0;
        QString pic;
    };
    // Empty paragraphs [first, first + count) with pictures side by side over them.
    struct Band {
        int first = 0;
        int count = 0;
        QStringList pics;
    };
    struct Link {
        int para = 0;
        int start = 0;
        int end = 0;
        QString addr; // "site", "audio" or "podcast"
        bool hidden = false;
    };

    QString label;
    QString lng;
    QList<Para> paras;
    QList<Gap> gaps;
    QList<Band> bands;
    QList<Link> links;
    qreal spaceBefore = 0;
    QStringList errors;

    // The named styles as this page has them (title, head, body, accent).
    Style styles[4];
    Style style(Kind k) const { return styles[int(k)]; }
    int hiddenLinks() const;
    int visibleLinks() const { return int(links.size()) - hiddenLinks(); }

    // Reads a source in the page's language ("fa" or "en"); errors are named "label:line: what".
    static Page parse(const QString& source, const QString& lng, const QString& label = QString());
    // The page of a label ("stn_en") from the app's resources, its errors logged; an empty page
    // with one error when there is no such page.
    static Page load(const QString& label);
    static bool exists(const QString& label);
    // The label of the page a key shows in a language: its own, else the same key's page in
    // the other language, else the finding-help page of the language.
    static QString labelFor(const QString& key, const QString& lng);
    // The named styles of a language before a page departs from them; the caption style too.
    static Style defaultStyle(Kind k, const QString& lng);
    static Style captionStyle(const QString& lng);
    // The web address of a link's address name; empty for an unknown name.
    static QString address(const QString& addr);
    static bool knownAddress(const QString& addr);

    static inline const QString FIND_HELP = QStringLiteral("fndHlp");
    // The colour of links shown as links.
    static QColor linkColour(const QString& addr);
};

}
