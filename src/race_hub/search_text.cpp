#include "race_hub/search_text.h"

#include <QRegularExpression>

namespace race_hub {

SearchText searchTextOf(const QString& typed)
{
    // A number as a person writes one, with blanks around it if they slipped in.
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    if (number.match(typed).hasMatch())
        return {.bib = typed};
    const qsizetype blank = typed.indexOf(' ');
    if (blank < 0)
        return {.first = typed};
    return {.first = typed.left(blank), .rest = typed.mid(blank + 1)};
}

} // namespace race_hub
