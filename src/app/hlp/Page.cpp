/*
 * Turns the marked-up source of a help page into paragraphs, styled spans, links, gaps and picture
 * bands. parse sets the language's default styles and feeds a Reader line by line; the Reader
 * sorts lines by their first character and passes paragraph text to inlineText, which calls span
 * for each braced part, and span calls it back for the text inside. Errors are collected in the
 * page while reading goes on. load reads a page from the built-in resources, and labelFor picks
 * which page to read.
 */
#include "app/hlp/Page.h"
#include "app/hlp/Pic.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "plat/Cfg.h"
#include "plat/Log.h"
#include <QFile>
#include <QHash>
#include <algorithm>
#include <functional>
#include <QRegularExpression>

namespace hlp {

namespace {

// The most non-breaking spaces one gap may reserve.
constexpr int MAX_GAP = 200;
// The most paragraphs one band may reserve. The error text in line() spells this limit out, so the
// two change together.
constexpr int MAX_BAND = 4;

const QHash<QString, QString>& fonts()
{
    static const QHash<QString, QString> f{{QStringLiteral("titr"), Fnt::TITR},
                                           {QStringLiteral("zar"), Fnt::ZAR},
                                           {QStringLiteral("nazanin"), Fnt::NAZANIN},
                                           {QStringLiteral("franklin"), Fnt::FRANKLIN}};
    return f;
}

QColor hexColour(const QString& t)
{
    // QColor would also take colour names and short forms such as "#f00", so the pattern is
    // checked first; an invalid colour tells the caller that the text was refused.
    static const QRegularExpression re(QStringLiteral("^#[0-9a-fA-F]{6}$"));
    return re.match(t).hasMatch() ? QColor(t) : QColor();
}

bool positive(const QString& t, qreal* out)
{
    bool ok = false;
    const qreal v = t.toDouble(&ok);
    // Written as !(v > 0) so that NaN is refused too, which v <= 0 would let through. On failure
    // *out is left untouched.
    if (!ok || !(v > 0))
        return false;
    *out = v;
    return true;
}

// The reader of one source.
class Reader {
public:
    Reader(Page& p) : page(p) {}
    Page& page;
    int lineNo = 0;
    // Set by the first paragraph, after which directives are refused: accent spans copy the accent
    // style as they are read, so a later change would miss them.
    bool started = false;
    // What an accent span sets beyond its colour: only what the page's own accent style sets.
    TextField::Format accentExtra;

    void error(const QString& what)
    {
        page.errors << (page.label.isEmpty() ? QStringLiteral("page") : page.label) + ':' + QString::number(lineNo)
                + QStringLiteral(": ") + what;
    }

    // The index of the brace that closes the one at open; -1 when none does.
    static int closing(const QString& s, int open)
    {
        // In "{a:x{z40:y}}" the depth runs 1, 2, 1, 0, so the last brace, at index 11, is
        // returned.
        int depth = 0;
        for (int i = open; i < s.size(); ++i) {
            const QChar c = s.at(i);
            if (c == '\\') {
                // The character after a backslash is skipped, so an escaped brace does not change
                // the depth.
                ++i;
                continue;
            }
            if (c == '{')
                ++depth;
            else if (c == '}' && --depth == 0)
                return i;
        }
        return -1;
    }

    // The first ':' of s at the top level of its braces, from `from`; -1 when none.
    static int colon(const QString& s, int from, int to)
    {
        for (int i = from; i < to; ++i) {
            if (s.at(i) == '\\') {
                ++i;
                continue;
            }
            // Tags and addresses hold no spans, so a brace before the colon means there is no such
            // part.
            if (s.at(i) == '{' || s.at(i) == '}')
                return -1;
            if (s.at(i) == ':')
                return i;
        }
        return -1;
    }

    // Reads inline text into the paragraph.
    void inlineText(Page::Para& p, int pi, const QString& s)
    {
        // Faulty markup is reported and then kept as plain text, so nothing written on the page is
        // lost. Offsets are counted in p.text, where the markup is already gone.
        int i = 0;
        while (i < s.size()) {
            const QChar c = s.at(i);
            if (c == '\\') {
                if (i + 1 < s.size() && (s.at(i + 1) == '{' || s.at(i + 1) == '}' || s.at(i + 1) == '\\')) {
                    p.text += s.at(i + 1);
                    i += 2;
                } else {
                    error(QStringLiteral("a backslash escapes only {, } and \\"));
                    p.text += c;
                    ++i;
                }
                continue;
            }
            if (c == '}') {
                error(QStringLiteral("a closing brace with no span open"));
                p.text += c;
                ++i;
                continue;
            }
            if (c != '{') {
                p.text += c;
                ++i;
                continue;
            }
            const int end = closing(s, i);
            if (end < 0) {
                error(QStringLiteral("an unclosed brace"));
                // Without a closing brace the extent of the span is unknown, so the rest of the
                // text is taken over unread.
                p.text += s.mid(i);
                return;
            }
            // When span fails it has not yet changed the paragraph, the links or the gaps, so the
            // whole span, braces included, can go in as written.
            if (!span(p, pi, s, i, end)) {
                p.text += s.mid(i, end - i + 1);
            }
            i = end + 1;
        }
    }

    // A span {tag...:text} between open and end; false (with the error named) when it is
    // not one.
    bool span(Page::Para& p, int pi, const QString& s, int open, int end)
    {
        const int c1 = colon(s, open + 1, end);
        if (c1 < 0) {
            error(QStringLiteral("a span with no text: ") + s.mid(open, end - open + 1));
            return false;
        }
        const QString tag = s.mid(open + 1, c1 - open - 1);
        if (tag == QLatin1String("gap")) {
            const QString rest = s.mid(c1 + 1, end - c1 - 1);
            const QStringList f = rest.split(':');
            bool ok = false;
            const int n = f.size() == 2 ? f.at(1).toInt(&ok) : 0;
            // Exactly two parts are needed: "{gap:x:12}" asks for 12 spaces, while a further
            // colon, a count that is not a number, or one outside 1 to 200 is refused.
            if (f.size() != 2 || !ok || n < 1 || n > MAX_GAP) {
                error(QStringLiteral("a gap is {gap:<picture>:<spaces>}: ") + s.mid(open, end - open + 1));
                return false;
            }
            if (!Pic::known(f.at(0))) {
                error(QStringLiteral("an unknown picture: ") + f.at(0));
                return false;
            }
            const int start = int(p.text.size());
            // Non-breaking spaces hold the room for the picture, so that a line does not break
            // inside it. The gap records the paragraph and the range from start up to, but not
            // including, end.
            p.text += QString(n, QChar::Nbsp);
            page.gaps << Page::Gap{pi, start, int(p.text.size()), f.at(0)};
            return true;
        }
        Page::Span sp;
        int textFrom = c1 + 1;
        int linkAt = -1;
        bool hidden = false;
        QString addr;
        if (tag == QLatin1String("a") || tag.startsWith(QLatin1String("a#"))) {
            // A plain "a" takes the page's accent colour, already changed by any @style directive;
            // "a#rrggbb" brings its own.
            QColor col = page.style(Page::Kind::Accent).colour;
            if (tag.size() > 1) {
                col = hexColour(tag.mid(1));
                if (!col.isValid()) {
                    error(QStringLiteral("an accent colour is #rrggbb: ") + tag);
                    return false;
                }
            }
            // The extras go in first and the colour after them, so the span's colour stands.
            // Fields the page did not set stay unset here.
            sp.format = accentExtra;
            sp.format.colour = col;
        } else if (tag == QLatin1String("link") || tag == QLatin1String("hlink")) {
            const int c2 = colon(s, c1 + 1, end);
            addr = c2 < 0 ? QString() : s.mid(c1 + 1, c2 - c1 - 1);
            // Addresses are short names from a fixed set, checked here, so a link that is stored
            // has a name that address() can resolve.
            if (c2 < 0 || !Page::knownAddress(addr)) {
                error(QStringLiteral("an unknown link address: ") + s.mid(open, end - open + 1));
                return false;
            }
            textFrom = c2 + 1;
            // A hidden link gets neither colour nor underline, and so looks like the text around
            // it.
            hidden = tag == QLatin1String("hlink");
            if (!hidden) {
                sp.format.colour = Page::linkColour(addr);
                sp.underline = true;
            }
            // The index the link will have once it is appended below.
            linkAt = int(page.links.size());
        } else if (tag == QLatin1String("f")) {
            const int c2 = colon(s, c1 + 1, end);
            const QString font = c2 < 0 ? QString() : s.mid(c1 + 1, c2 - c1 - 1);
            if (c2 < 0 || !fonts().contains(font)) {
                error(QStringLiteral("an unknown font: ") + s.mid(open, end - open + 1));
                return false;
            }
            sp.format.family = fonts().value(font);
            textFrom = c2 + 1;
        } else if (tag.startsWith('z')) {
            // The size follows the letter directly, as in "{z40:text}"; a bare "z" has no number
            // and is refused.
            qreal size = 0;
            if (!positive(tag.mid(1), &size)) {
                error(QStringLiteral("a size is {z<size>:text}: ") + tag);
                return false;
            }
            sp.format.size = size;
        } else {
            error(QStringLiteral("an unknown tag: ") + tag);
            return false;
        }
        // The span goes in before the spans inside it, so that those lie above it.
        const int at = int(p.spans.size());
        // Appended with an empty range before the inner text is read, so that linkAt stays right
        // even if that text adds links of its own.
        if (linkAt >= 0)
            page.links << Page::Link{pi, 0, 0, addr, hidden};
        p.spans << sp;
        const int start = int(p.text.size());
        // The inner text may hold further spans and is appended to the same paragraph. After "ab",
        // the span "{a:xy}" gets start 2 and end 4.
        inlineText(p, pi, s.mid(textFrom, end - textFrom));
        const int stop = int(p.text.size());
        // Reached by index and not by a kept reference, since nested spans may have made the list
        // move its storage.
        p.spans[at].start = start;
        p.spans[at].end = stop;
        if (linkAt >= 0) {
            page.links[linkAt].start = start;
            page.links[linkAt].end = stop;
        }
        // A span that changes nothing, as with a hidden link, is dropped while its link stays.
        // Spans inside it move down by one; those around it have lower indices, so their stored
        // positions still hold.
        if (sp.format.isEmpty() && !sp.underline)
            p.spans.removeAt(at);
        return true;
    }

    void directive(const QString& line)
    {
        // The line starts with '@', so there is at least one word and first() is valid.
        const QStringList w = line.split(' ', Qt::SkipEmptyParts);
        if (started) {
            error(QStringLiteral("a directive after the first paragraph: ") + line);
            return;
        }
        if (w.first() == QLatin1String("@spaceBefore")) {
            bool ok = false;
            // With a wrong number of words ok stays false, so that case is refused together with a
            // bad number; 0 is allowed.
            const qreal v = w.size() == 2 ? w.at(1).toDouble(&ok) : 0;
            if (!ok || v < 0) {
                error(QStringLiteral("@spaceBefore takes one number of units: ") + line);
                return;
            }
            page.spaceBefore = v;
            return;
        }
        if (w.first() != QLatin1String("@style")) {
            error(QStringLiteral("an unknown directive: ") + w.first());
            return;
        }
        static const QHash<QString, QList<Page::Kind>> names{
            {QStringLiteral("title"), {Page::Kind::Title}},
            {QStringLiteral("head"), {Page::Kind::Head}},
            {QStringLiteral("body"), {Page::Kind::Body}},
            {QStringLiteral("accent"), {Page::Kind::Accent}},
            {QStringLiteral("all"), {Page::Kind::Title, Page::Kind::Head, Page::Kind::Body, Page::Kind::Accent}}};
        if (w.size() < 3 || !names.contains(w.at(1))) {
            error(QStringLiteral("@style <title|head|body|accent|all> <field>=<value> ...: ") + line);
            return;
        }
        for (int k = 2; k < w.size(); ++k) {
            // Without '=' the index is -1: left(-1) gives the whole word and the value is empty,
            // which none of the branches below accepts.
            const int eq = int(w.at(k).indexOf('='));
            const QString field = w.at(k).left(eq);
            const QString value = eq < 0 ? QString() : w.at(k).mid(eq + 1);
            Page::Style changes;
            // Records the same change for accent spans. Colour is left out because spans read it
            // from the accent style, and line height because it is not carried into spans.
            TextField::Format accent;
            qreal v = 0;
            bool ok = false;
            std::function<void(Page::Style&)> set;
            if (field == QLatin1String("font") && fonts().contains(value)) {
                const QString fam = fonts().value(value);
                set = [fam](Page::Style& s) { s.family = fam; };
                accent.family = fam;
            } else if (field == QLatin1String("size") && positive(value, &v)) {
                set = [v](Page::Style& s) { s.size = v; };
                accent.size = v;
            } else if (field == QLatin1String("color") && hexColour(value).isValid()) {
                const QColor c = hexColour(value);
                set = [c](Page::Style& s) { s.colour = c; };
            } else if (field == QLatin1String("baseline") && (v = value.toDouble(&ok), ok)) {
                // A baseline shift may be 0 or negative, so positive() does not fit; the comma
                // makes ok the condition after v has been set.
                set = [v](Page::Style& s) { s.shift = v; };
                accent.shift = v;
            } else if (field == QLatin1String("lineHeight") && positive(value, &v)) {
                set = [v](Page::Style& s) { s.lineHeight = v; };
            } else {
                error(QStringLiteral("an unknown style field or value: ") + w.at(k));
                // Only this field is skipped; the others on the line still take effect.
                continue;
            }
            for (Page::Kind kind : names.value(w.at(1))) {
                set(stylesOf(kind));
                if (kind == Page::Kind::Accent) {
                    // Only the field just set is copied, so extras from earlier fields and
                    // directives are kept.
                    if (accent.family)
                        accentExtra.family = accent.family;
                    if (accent.size)
                        accentExtra.size = accent.size;
                    if (accent.shift)
                        accentExtra.shift = accent.shift;
                }
            }
        }
    }

    Page::Style& stylesOf(Page::Kind k) { return page.styles[int(k)]; }

    Page::Para& addPara(Page::Kind k)
    {
        started = true;
        Page::Para p;
        p.kind = k;
        p.line = lineNo;
        page.paras << p;
        // The reference holds only until the next paragraph is added, as the list may then move.
        return page.paras.last();
    }

    void line(const QString& raw)
    {
        // Comments and empty lines count too, so the number in an error matches the source.
        ++lineNo;
        QString l = raw;
        // Lines ending in "\r\n" still carry the '\r' after the split at '\n'; left in, it would
        // keep an empty line from being seen as empty.
        if (l.endsWith('\r'))
            l.chop(1);
        if (l.startsWith('#'))
            return;
        if (l.isEmpty()) {
            // An empty line is a paragraph as well, so it also ends the part where directives are
            // allowed.
            addPara(Page::Kind::Body);
            return;
        }
        if (l.startsWith('@')) {
            directive(l);
            return;
        }
        static const QRegularExpression band(QStringLiteral("^B([0-9]*)(?: (.*))?$"));
        const QChar tag = l.at(0);
        const bool bare = l.size() == 1;
        if ((tag == 'T' || tag == 'H' || tag == 'P') && (bare || l.at(1) == ' ')) {
            const Page::Kind k = tag == 'T' ? Page::Kind::Title : tag == 'H' ? Page::Kind::Head : Page::Kind::Body;
            addPara(k);
            const int pi = int(page.paras.size()) - 1;
            Page::Para p = page.paras.last();
            // A bare tag has nothing from position 2 on, which gives an empty paragraph of its
            // kind.
            inlineText(p, pi, l.mid(2));
            // The text was read into a copy, so it must be stored back, or the paragraph would
            // stay empty.
            page.paras[pi] = p;
            return;
        }
        if (l == QLatin1String("E")) {
            // An empty paragraph of the title kind, where an empty line gives one of the body
            // kind.
            addPara(Page::Kind::Title);
            return;
        }
        if (const auto m = band.match(l); m.hasMatch()) {
            bool ok = true;
            // "B3 x y" reserves three paragraphs for two pictures, and "B x" the default two.
            // Digits too large for an int make ok false.
            const int n = m.captured(1).isEmpty() ? 2 : m.captured(1).toInt(&ok);
            const QStringList pics = m.captured(2).split(' ', Qt::SkipEmptyParts);
            if (!ok || n < 1 || n > MAX_BAND || pics.isEmpty()) {
                error(QStringLiteral("a band is B[1-4] <picture> ...: ") + l);
                return;
            }
            // The names are checked before anything is stored, so one unknown picture refuses the
            // whole band and reserves no paragraphs.
            for (const QString& pic : pics) {
                if (!Pic::known(pic)) {
                    error(QStringLiteral("an unknown picture: ") + pic);
                    return;
                }
            }
            // Stored before its paragraphs are added, so that it holds the index of the first one:
            // with 5 paragraphs read, B3 records 5 and then adds 5, 6 and 7.
            page.bands << Page::Band{int(page.paras.size()), n, pics};
            for (int k = 0; k < n; ++k)
                addPara(Page::Kind::Body);
            return;
        }
        error(QStringLiteral("a line starts with T, H, P, E, B, @ or # (or is empty): ") + l);
    }
};

}

Page Page::parse(const QString& source, const QString& lng, const QString& label)
{
    Page page;
    page.label = label;
    page.lng = lng == Lng::FA ? Lng::FA : Lng::EN;
    // The defaults must be in place before the first line, as directives change single fields of
    // them and accent spans read their colour from them.
    for (Kind k : {Kind::Title, Kind::Head, Kind::Body, Kind::Accent})
        page.styles[int(k)] = defaultStyle(k, page.lng);
    page.spaceBefore = page.lng == Lng::FA ? 0 : 10;
    Reader r(page);
    // An empty source splits into one empty line, so it gives a page with one empty body
    // paragraph.
    QStringList lines = source.split('\n');
    // The newline that ends the last line starts no line of its own.
    if (source.endsWith('\n'))
        lines.removeLast();
    for (const QString& l : lines)
        r.line(l);
    return page;
}

Page Page::load(const QString& label)
{
    QFile f(QStringLiteral(":/hlp/") + label + QStringLiteral(".txt"));
    const QString lng = label.endsWith(QLatin1String("_fa")) ? Lng::FA : Lng::EN;
    if (!f.open(QIODevice::ReadOnly)) {
        // A missing page still comes back as a usable Page in the right language, with the error
        // added after parsing.
        Page p = parse(QString(), lng, label);
        p.errors << label + QStringLiteral(": no such help page");
        qCWarning(lcHelp).noquote() << p.errors.last();
        return p;
    }
    Page p = parse(QString::fromUtf8(f.readAll()), lng, label);
    for (const QString& e : p.errors)
        qCWarning(lcHelp).noquote() << e;
    return p;
}

bool Page::exists(const QString& label)
{
    return !label.isEmpty() && QFile::exists(QStringLiteral(":/hlp/") + label + QStringLiteral(".txt"));
}

QString Page::labelFor(const QString& key, const QString& lng)
{
    const QString own = lng == Lng::FA ? Lng::FA : Lng::EN;
    const QString other = own == Lng::FA ? Lng::EN : Lng::FA;
    if (!key.isEmpty()) {
        // The key's page in the asked language comes first, then the same page in the other one.
        for (const QString& l : {own, other}) {
            const QString label = key + '_' + l;
            if (exists(label))
                return label;
        }
    }
    // The general page serves an empty key or one with no page. Its label is returned without a
    // check that the page exists; load handles a missing one.
    return FIND_HELP + '_' + own;
}

Page::Style Page::defaultStyle(Kind k, const QString& lng)
{
    // The fields are font, size, colour, baseline shift and line height; a language other than
    // Persian gets the second set.
    const bool fa = lng == Lng::FA;
    switch (k) {
    case Kind::Title:
        return fa ? Style{Fnt::TITR, 38, QColor(0x99, 0, 0), -13, 150} : Style{Fnt::FRANKLIN, 36, QColor(0x99, 0, 0), 0, 150};
    case Kind::Head:
        return fa ? Style{Fnt::TITR, 38, QColor(0, 0, 0xff), -13, 150} : Style{Fnt::FRANKLIN, 36, QColor(0, 0, 0xff), 0, 150};
    case Kind::Body:
        return fa ? Style{Fnt::ZAR, 38, QColor(0, 0, 0), -13, 150} : Style{Fnt::FRANKLIN, 34, QColor(0, 0, 0), 0, 150};
    case Kind::Accent:
        return fa ? Style{Fnt::ZAR, 38, QColor(0x99, 0, 0), -13, 150} : Style{Fnt::FRANKLIN, 34, QColor(0x99, 0, 0), 0, 150};
    }
    // Reached only by a value outside the four kinds.
    return {};
}

Page::Style Page::captionStyle(const QString& lng)
{
    return lng == Lng::FA ? Style{Fnt::TITR, 42, QColor(0x66, 0, 0), 2, 120} : Style{Fnt::FRANKLIN, 35, QColor(0x66, 0, 0), -5, 120};
}

bool Page::knownAddress(const QString& addr)
{
    // The same names are resolved in address(); a name added here alone would pass the reader and
    // resolve to an empty string.
    return addr == QLatin1String("site") || addr == QLatin1String("audio") || addr == QLatin1String("podcast");
}

QString Page::address(const QString& addr)
{
    // Pages hold only the name; the target is read from the configuration at each call.
    if (addr == QLatin1String("site"))
        return Cfg::site();
    if (addr == QLatin1String("audio"))
        return Cfg::audioSite();
    if (addr == QLatin1String("podcast"))
        return Cfg::podcast();
    return {};
}

QColor Page::linkColour(const QString& addr)
{
    return addr == QLatin1String("podcast") ? QColor(0, 0x66, 0xff) : QColor(0, 0x33, 0xff);
}

int Page::hiddenLinks() const
{
    return int(std::count_if(links.begin(), links.end(), [](const Link& l) { return l.hidden; }));
}

}
