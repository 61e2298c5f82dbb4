#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace shell::helper {

/// The text of an HTML page: scripts, styles and the head go, cells become tabs, list items
/// bullets, blocks and breaks line feeds, other tags and unknown entities vanish. It takes time
/// in proportion to the page, whatever the page holds.
QString HTML_ToText(const QString& html);

/// The pieces between separators, none empty; `separators` are characters, whitespace when empty.
QStringList SplitString(const QString& text, const QString& separators = {});

/// The last piece of a path: "a/b/c.png" gives "c.png", "a/b/" gives "b".
QString StripFilename(const QString& path);

/// The element of `table` that equals `value`, if there is one.
template <typename Table, typename Value>
auto InTable(const Table& table, const Value& value)
    -> std::optional<std::decay_t<decltype(*std::begin(table))>>
{
    for (const auto& element : table)
        if (element == value)
            return element;
    return std::nullopt;
}

} // namespace shell::helper
