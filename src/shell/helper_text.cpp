#include "shell/helper_text.h"

#include <array>
#include <vector>

namespace shell::helper {
namespace {

/// A piece of the page: text, or a tag from "<" to the next ">" (the brackets left out).
struct Piece {
    QString text;
    bool tag = false;
};

/// Splits at tags. A "<" that no ">" follows is text.
std::vector<Piece> pieces(const QString& html)
{
    std::vector<Piece> found;
    QString text;
    qsizetype from = 0;
    qsizetype close = html.indexOf('>');
    while (from < html.size()) {
        const qsizetype open = html.indexOf('<', from);
        while (close != -1 && close < open)
            close = html.indexOf('>', close + 1);
        if (open == -1 || close == -1) {
            text += QStringView(html).mid(from);
            break;
        }
        text += QStringView(html).mid(from, open - from);
        if (!text.isEmpty())
            found.push_back({std::exchange(text, {})});
        found.push_back({html.mid(open + 1, close - open - 1), true});
        from = close + 1;
        close = html.indexOf('>', from);
    }
    if (!text.isEmpty())
        found.push_back({text});
    return found;
}

/// Line ends become blanks, shift-in characters go, and runs of whitespace become one blank.
QString flattened(const QString& text)
{
    QString out;
    out.reserve(text.size());
    int run = 0;
    for (QChar c : text) {
        if (c == '\n' || c == '\r')
            c = ' ';
        else if (c == QChar(15))
            continue;
        if (c.isSpace()) {
            if (++run == 2)
                out.back() = ' ';
            if (run >= 2)
                continue;
        } else {
            run = 0;
        }
        out += c;
    }
    return out;
}

QStringView nameOf(QStringView tag)
{
    qsizetype end = 0;
    while (end < tag.size() && tag[end].isLetterOrNumber())
        ++end;
    return tag.left(end);
}

/// Removes each element from its opening tag (with blanks and attributes after the name) to its
/// own closing tag (with blanks before its ">"), content and all. Once an element has no closing
/// tag left, no later one has either.
QString withoutElement(const QString& page, const QString& name)
{
    const QString open = '<' + name;
    const QString close = "</" + name;
    QString kept;
    qsizetype from = 0;
    qsizetype searched = 0; // Closing tags are looked for once, from left to right.
    while (true) {
        qsizetype start = page.indexOf(open, from);
        // "<header>" is not "<head>".
        while (start != -1 && start + open.size() < page.size() &&
               !page[start + open.size()].isSpace() && page[start + open.size()] != '>')
            start = page.indexOf(open, start + 1);
        const qsizetype openEnd = start == -1 ? -1 : page.indexOf('>', start);
        qsizetype end = -1;
        if (openEnd != -1) {
            for (qsizetype at = page.indexOf(close, std::max(openEnd, searched)); at != -1;
                 at = page.indexOf(close, at + 1)) {
                qsizetype after = at + close.size();
                while (after < page.size() && page[after].isSpace())
                    ++after;
                if (after < page.size() && page[after] == '>') {
                    end = after + 1;
                    break;
                }
            }
        }
        if (end == -1) {
            kept += QStringView(page).mid(from);
            return kept;
        }
        kept += QStringView(page).mid(from, start - from);
        from = searched = end;
    }
}

/// What a tag that stays becomes in the text, or nothing.
QString tagText(const QString& tag)
{
    const bool closing = tag.startsWith('/');
    const QStringView name = nameOf(closing ? QStringView(tag).mid(1) : QStringView(tag));
    if (closing)
        return name == u"li" ? "\n" : name.startsWith(u"ul") ? "\n\n" : "";
    if (name.startsWith(u"td"))
        return "\t";
    if (name == u"br" && QStringView(tag).trimmed().endsWith('/'))
        return "\n";
    if (QStringView(tag).trimmed() == u"li")
        return " *  ";
    if (name.startsWith(u"div") || name.startsWith(u"p") || name.startsWith(u"tr") ||
        name.startsWith(u"ul"))
        return "\n\n";
    return {};
}

QString withEntities(const QString& text)
{
    static const std::array<std::pair<QString, QString>, 8> mapped = {{
        {"&nbsp;", " "},
        {"&bull;", " *  "},
        {"&trade;", "(tm)"},
        {"&frasl;", "/"},
        {"&copy;", "(c)"},
        {"&reg;", "(r)"},
        // Single angle quotation marks whose UTF-8 was read as Windows-1252.
        {QStringLiteral("\u00E2\u20AC\u00B9"), "<"},
        {QStringLiteral("\u00E2\u20AC\u00BA"), ">"},
    }};
    QString out = text;
    for (const auto& [from, to] : mapped)
        out.replace(from, to);
    // Every other entity, from "&" to the next ";".
    QString kept;
    kept.reserve(out.size());
    qsizetype from = 0;
    while (from < out.size()) {
        const qsizetype amp = out.indexOf('&', from);
        const qsizetype semi = amp == -1 ? -1 : out.indexOf(';', amp);
        if (semi == -1) {
            kept += QStringView(out).mid(from);
            break;
        }
        kept += QStringView(out).mid(from, amp - from);
        from = semi + 1;
    }
    return kept;
}

} // namespace

QString HTML_ToText(const QString& html)
{
    // Tags in lower case, then line ends and whitespace runs as blanks.
    QString flat;
    for (const Piece& piece : pieces(html))
        flat += piece.tag ? '<' + piece.text.toLower() + '>' : piece.text;
    flat = flattened(flat);
    for (const char* element : {"head", "script", "style"})
        flat = withoutElement(flat, element);
    QString text;
    for (const Piece& piece : pieces(flat))
        text += piece.tag ? tagText(piece.text) : piece.text;
    return withEntities(text);
}

QStringList SplitString(const QString& text, const QString& separators)
{
    QStringList parts;
    QString part;
    for (const QChar c : text) {
        const bool separates = separators.isEmpty() ? c.isSpace() : separators.contains(c);
        if (!separates) {
            part += c;
        } else if (!part.isEmpty()) {
            parts << part;
            part.clear();
        }
    }
    if (!part.isEmpty())
        parts << part;
    return parts;
}

QString StripFilename(const QString& path)
{
    const QStringList parts = SplitString(path, "/");
    return parts.isEmpty() ? QString() : parts.last();
}

} // namespace shell::helper
