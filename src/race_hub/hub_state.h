#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace race_hub {

/// What the hub's pages share about the open event, as its last replies left it.
struct HubState {
    QStringList eventTypeNames;
    QList<qint64> eventTypeIds;
    std::optional<qint64> leaderboardTypeId;
    std::optional<QString> leaderboardTypeName;
    std::optional<QString> eventWebsite;
    QStringList mapUrls;
    QStringList mapNames;
};

} // namespace race_hub
