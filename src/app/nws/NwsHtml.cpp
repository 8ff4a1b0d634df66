/*
 * Turns a news item's markup into plain text with ranges for links, bold and italic, and finds and
 * checks web addresses. read() walks the markup once, handing text and tags in order to a Reader,
 * which decodes entities, grows the text and records ranges as offsets into it. Addresses in plain
 * text come from findLinks(), and both these and anchor targets pass through target() before they
 * can be opened. firstLink() works apart from this, on the raw text, for a single address.
 */
#include "app/nws/NwsHtml.h"
#include "plat/Browser.h"
#include <QSet>
#include <QUrl>

namespace nws {

const QRegularExpression& NwsHtml::pattern()
{
    // A run: no white space, parentheses or angle brackets. A group: a parenthesis holding runs
    // and inner groups of one run. The last character is a group or no white space or
    // punctuation, so a full stop, a comma or a closing parenthesis after the address stays out.
    static const QString run = QStringLiteral("[^\\s\\p{Z}()<>]");
    static const QString inner = QStringLiteral("\\(") + run + QStringLiteral("+\\)");
    static const QString group = QStringLiteral("\\((?:") + run + '|' + inner + QStringLiteral(")*\\)");
    // An address opens with a scheme, with "www" and up to three digits and a dot, or with a bare
    // host followed by a slash. At least two more characters or groups must follow, so a host name
    // alone is no link.
    static const QRegularExpression re(
        QStringLiteral("\\b(?:https?://|www\\d{0,3}\\.|[a-z0-9.\\-]+\\.[a-z]{2,4}/)(?:") + run + '|' + group
            + QStringLiteral(")+(?:") + group
            + QStringLiteral("|[^\\s\\p{Z}`!()\\[\\]{};:'\".,<>?\u00AB\u00BB\u201C\u201D\u2018\u2019])"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The offsets count from the start of the text given; a caller that passes a piece of a longer
// text must add the piece's own position.
QList<std::pair<int, int>> NwsHtml::findLinks(const QString& text)
{
    QList<std::pair<int, int>> out;
    auto it = pattern().globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out.append({int(m.capturedStart()), int(m.capturedEnd())});
    }
    return out;
}

QString NwsHtml::target(const QString& address)
{
    QString a = address.trimmed();
    if (a.isEmpty())
        return {};
    // The scheme is added before parsing, as QUrl would read a bare host as a relative path.
    if (!a.contains(QStringLiteral("://")))
        a.prepend(QStringLiteral("http://"));
    const QUrl u(a, QUrl::StrictMode);
    const QString s = u.scheme().toLower();
    // Both the scheme and the browser's own rule must accept the address; otherwise the link stays
    // without a target.
    if (!u.isValid() || (s != QLatin1String("http") && s != QLatin1String("https")) || !Browser::allowed(u))
        return {};
    // The result is percent-encoded, so it can differ from the address as shown.
    return u.toString(QUrl::FullyEncoded);
}

// Nesting is not followed: "(a(b)c)" gives the one range [1, 4), which is "a(b", and the search
// goes on at index 5.
QList<std::pair<int, int>> NwsHtml::parenthesised(const QString& text)
{
    QList<std::pair<int, int>> out;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype open = text.indexOf('(', from);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(')', open + 1);
        if (close < 0)
            break;
        // An empty pair "()" gives no range, but the search still moves past it.
        if (close > open + 1)
            out.append({int(open + 1), int(close)});
        from = close + 1;
    }
    return out;
}

QString NwsHtml::firstLink(const QString& text)
{
    // Only the first occurrence is tried: when it fails the checks below, the result is empty.
    const qsizetype at = text.indexOf(QStringLiteral("http"));
    if (at < 0)
        return {};
    qsizetype end = at + 1;
    while (end < text.size()) {
        const QChar c = text[end];
        if (c == ' ' || c == '\n' || c == '"' || c == '\'' || c == '<' || c == '>')
            break;
        ++end;
    }
    QString a = text.mid(at, end - at);
    // The scan stops at a line feed but not at a carriage return, so a "\r\n" line end leaves one
    // to cut off.
    if (a.endsWith('\r'))
        a.chop(1);
    const QUrl u(a, QUrl::StrictMode);
    const QString s = u.scheme();
    if ((s != QLatin1String("http") && s != QLatin1String("https")) || !Browser::allowed(u))
        return {};
    // Unlike target(), this returns the address as it was written, not encoded.
    return a;
}

namespace {

// The characters of an entity; the entity itself as text when it is not one we know.
QString entity(const QString& name)
{
    static const QHash<QString, QString> named{{QStringLiteral("amp"), QStringLiteral("&")},
                                               {QStringLiteral("lt"), QStringLiteral("<")},
                                               {QStringLiteral("gt"), QStringLiteral(">")},
                                               {QStringLiteral("quot"), QStringLiteral("\"")},
                                               {QStringLiteral("apos"), QStringLiteral("'")},
                                               {QStringLiteral("nbsp"), QString(QChar(0xA0))}};
    if (name.startsWith('#')) {
        bool ok = false;
        // "#65" and "#x41" both give 65, the letter A. A "#" without digits fails to parse and
        // yields nothing.
        const uint code = name.size() > 1 && (name[1] == 'x' || name[1] == 'X') ? name.mid(2).toUInt(&ok, 16)
                                                                                 : name.mid(1).toUInt(&ok, 10);
        // No control characters but line feed and tab, nothing past Unicode.
        if (!ok || code > 0x10FFFF || (code < 0x20 && code != '\n' && code != '\t') || (code >= 0xD800 && code < 0xE000))
            return {};
        // A code above 0xFFFF becomes two QChars, so the text can grow by more than one position.
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
    }
    // The lookup ignores case, while an unknown name goes back as it was written.
    return named.value(name.toLower(), QStringLiteral("&") + name + ';');
}

QString decode(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == '&') {
            const qsizetype semi = s.indexOf(';', i + 1);
            // A name has one to nine characters; with anything else the "&" stays as text, so a
            // lone one does not reach for a distant semicolon.
            if (semi > i + 1 && semi - i <= 10) {
                out += entity(s.mid(i + 1, semi - i - 1));
                // The loop's own step then passes the semicolon. What was decoded is not read
                // again: "&amp;lt;" ends as "&lt;".
                i = semi;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// The href of an anchor's tag text ("a href=... other=..."); empty without one.
QString hrefOf(const QString& tag)
{
    static const QRegularExpression re(QStringLiteral("\\bhref\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(tag);
    if (!m.hasMatch())
        return {};
    // The groups stand for the double-quoted, single-quoted and bare value. One that took no part
    // starts at -1, which tells it from an empty quoted value.
    for (int g = 1; g <= 3; ++g)
        if (m.capturedStart(g) >= 0)
            return decode(m.captured(g));
    return {};
}

// Tags whose content is dropped with them.
const QSet<QString>& dropped()
{
    // The names are in lower case because read() lowers a tag's name before it looks here.
    static const QSet<QString> s{QStringLiteral("script"), QStringLiteral("style"),  QStringLiteral("head"),
                                 QStringLiteral("title"),  QStringLiteral("iframe"), QStringLiteral("object"),
                                 QStringLiteral("embed"),  QStringLiteral("noscript"), QStringLiteral("template"),
                                 QStringLiteral("svg"),    QStringLiteral("math"),   QStringLiteral("textarea"),
                                 QStringLiteral("select")};
    return s;
}

// Collects the result while read() feeds it in document order. Each position is the length of
// out.text at that moment, so text may only be appended; inserting or trimming would shift the
// ranges already stored.
struct Reader {
    NwsHtml::Shown out;
    // A start is meaningful only while its depth is above zero.
    int boldDepth = 0, italicDepth = 0, boldStart = 0, italicStart = 0;
    bool inLink = false;
    int linkStart = 0;
    QString linkUrl;

    void text(const QString& raw)
    {
        // Decoding happens after the tags were split off, so an encoded angle bracket becomes
        // visible text and is never taken for markup.
        QString t = decode(raw);
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t.replace('\r', '\n');
        // Taken before appending: a link at [3, 20) of a piece added to 10 characters is stored as
        // [13, 30).
        const int base = int(out.text.size());
        out.text += t;
        // The open anchor covers this text with its own range, so addresses in it get none and
        // links do not overlap.
        if (inLink)
            return;
        for (const auto& [s, e] : NwsHtml::findLinks(t))
            out.links.append({base + s, base + e, NwsHtml::target(t.mid(s, e - s))});
    }
    void lineBreak() { out.text += '\n'; }
    void paragraph()
    {
        // Opening and closing tags both come here, yet add at most one line feed between them:
        // paragraphs "a" and "b" give "a\nb\n".
        if (!out.text.isEmpty() && !out.text.endsWith('\n'))
            out.text += '\n';
    }
    void tag(const QString& name, bool closing, const QString& whole)
    {
        const int at = int(out.text.size());
        if (name == QLatin1String("br")) {
            lineBreak();
        } else if (name == QLatin1String("p") || name == QLatin1String("div")) {
            paragraph();
        } else if (name == QLatin1String("b") || name == QLatin1String("strong")) {
            // The counter moves inside the conditions, so their order matters. Nested bold tags
            // give one range, from the outermost opening to its closing; a stray closing tag
            // changes nothing and an empty run is not stored.
            if (!closing && boldDepth++ == 0)
                boldStart = at;
            else if (closing && boldDepth > 0 && --boldDepth == 0 && at > boldStart)
                out.bold.append({boldStart, at});
        } else if (name == QLatin1String("i") || name == QLatin1String("em")) {
            if (!closing && italicDepth++ == 0)
                italicStart = at;
            else if (closing && italicDepth > 0 && --italicDepth == 0 && at > italicStart)
                out.italic.append({italicStart, at});
        } else if (name == QLatin1String("a")) {
            // An anchor opened inside another is ignored, and the first closing tag ends the link.
            if (!closing && !inLink) {
                inLink = true;
                linkStart = at;
                QString h = hrefOf(whole);
                if (h.startsWith(QStringLiteral("www")))
                    h.prepend(QStringLiteral("http://"));
                linkUrl = h.contains(QStringLiteral("://")) ? NwsHtml::target(h) : QString();
            } else if (closing && inLink) {
                inLink = false;
                if (at > linkStart)
                    out.links.append({linkStart, at, linkUrl});
            }
        }
    }
    // Ends at the end of the text whatever was left open, so it must run after the last piece was
    // added.
    void finish()
    {
        const int at = int(out.text.size());
        if (boldDepth > 0 && at > boldStart)
            out.bold.append({boldStart, at});
        if (italicDepth > 0 && at > italicStart)
            out.italic.append({italicStart, at});
        if (inLink && at > linkStart)
            out.links.append({linkStart, at, linkUrl});
    }
};

}

NwsHtml::Shown NwsHtml::read(const QString& html)
{
    static const QRegularExpression tagName(QStringLiteral("^/?\\s*([A-Za-z][A-Za-z0-9]*)"));
    Reader r;
    qsizetype i = 0;
    const qsizetype n = html.size();
    while (i < n) {
        const qsizetype lt = html.indexOf('<', i);
        if (lt < 0) {
            r.text(html.mid(i));
            break;
        }
        if (lt > i)
            r.text(html.mid(i, lt - i));
        if (html.mid(lt, 4) == QLatin1String("<!--")) {
            const qsizetype endC = html.indexOf(QStringLiteral("-->"), lt + 4);
            // An unclosed comment swallows the rest of the item.
            i = endC < 0 ? n : endC + 3;
            continue;
        }
        const qsizetype gt = html.indexOf('>', lt + 1);
        const auto m = tagName.match(QStringView(html).mid(lt + 1, gt < 0 ? -1 : gt - lt - 1));
        if (gt < 0 || !m.hasMatch()) {
            // A "<" that opens no tag is text.
            r.text(html.mid(lt, 1));
            // Only the "<" itself is passed on and reading resumes right after it: "2 < 3" arrives
            // as "2 ", "<" and " 3".
            i = lt + 1;
            continue;
        }
        const QString whole = html.mid(lt + 1, gt - lt - 1);
        const bool closing = whole.trimmed().startsWith('/');
        const QString name = m.captured(1).toLower();
        // Moved past the tag first, since the search for a dropped element's end starts from here.
        i = gt + 1;
        if (!closing && dropped().contains(name)) {
            // Everything up to the matching closing tag goes, or the rest when there is none.
            const QRegularExpression close(QStringLiteral("</\\s*") + name + QStringLiteral("\\s*>"),
                                           QRegularExpression::CaseInsensitiveOption);
            const auto c = close.match(html, i);
            i = c.hasMatch() ? c.capturedEnd() : n;
            continue;
        }
        // Names that tag() does not handle leave no trace, while the text between such tags is
        // still shown.
        r.tag(name, closing, whole);
    }
    r.finish();
    return r.out;
}

}
