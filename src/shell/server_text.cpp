#include "shell/server_text.h"

#include "engine/text.h"

#include <algorithm>

namespace shell {
namespace {

constexpr char16_t firstStrongIsolate = 0x2068;
constexpr char16_t popDirectionalIsolate = 0x2069;

bool opensIsolate(QChar c)
{
    return c.unicode() >= 0x2066 && c.unicode() <= 0x2068; // LRI, RLI, FSI
}

/// `text` without the closing isolate marks that close none of its own opening ones, and with one
/// for each that it leaves open: whatever it opens ends within it.
QString balanced(const QString& text)
{
    if (std::none_of(text.begin(), text.end(),
                     [](QChar c) { return opensIsolate(c) || c == QChar(popDirectionalIsolate); }))
        return text;
    QString kept;
    kept.reserve(text.size());
    int open = 0;
    for (const QChar c : text) {
        if (opensIsolate(c))
            ++open;
        else if (c == QChar(popDirectionalIsolate)) {
            if (open == 0)
                continue;
            --open;
        }
        kept += c;
    }
    return kept + QString(open, QChar(popDirectionalIsolate));
}

} // namespace

QString serverText(const QString& text, const engine::Font& font, double width)
{
    // Cut first: the marks take no room, and the cut leaves the text's start as it was.
    return QChar(firstStrongIsolate) + balanced(engine::elided(text, font, width)) +
           QChar(popDirectionalIsolate);
}

} // namespace shell
