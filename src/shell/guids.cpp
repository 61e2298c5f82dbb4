/*
 * Draws random identifiers and remembers each one given, so that one `Guids` object never repeats
 * itself.
 */
#include "shell/guids.h"

#include <QRandomGenerator>

namespace shell::helper {

Guids::Guids(std::function<int(int)> random) : random_(std::move(random))
{
    if (!random_)
        random_ = [](int n) { return int(QRandomGenerator::system()->bounded(n)); };
}

std::optional<QString> Guids::GUID()
{
    static const QString symbols = QStringLiteral("ABCDEF123456789");
    for (int draw = 0; draw < 20; ++draw) {
        QString id;
        // Positions count from 1: dashes at 9, 14, 19 and 24 leave groups of 8, 4, 4, 4 and 12.
        for (int position = 1; position <= 36; ++position)
            id += position == 9 || position == 14 || position == 19 || position == 24
                      ? QChar('-')
                      : symbols[random_(int(symbols.size()))];
        if (!given_.contains(id)) {
            given_.insert(id);
            return id;
        }
    }
    return std::nullopt;
}

} // namespace shell::helper
